#include "boardsim/board_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "boardsim/chip_files.h"

namespace boardsim {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}

bool InstallStopSignals(QString& error) {
    if (::pipe(signalPipe) != 0) {
        error = QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    for (const int fd : signalPipe) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
    return true;
}

void Warn(const QString& text) { std::fprintf(stderr, "boardsim: %s\n", qPrintable(text)); }

timespec ToTimespec(double seconds) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(seconds);
    t.tv_nsec = static_cast<long>((seconds - static_cast<double>(t.tv_sec)) * 1e9);
    return t;
}

}  // namespace

double MonotonicSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

BoardServer::BoardServer(Board& board, PseudoTerminal& terminal, const Options& options)
    : board_(board), terminal_(terminal), options_(options) {}

bool BoardServer::start(QString& error) {
    startTime_ = MonotonicSeconds();
    if (!options_.transcript.isEmpty()) {
        transcript_.setFileName(options_.transcript);
        if (!transcript_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            error = options_.transcript + QStringLiteral(": ") + transcript_.errorString();
            return false;
        }
    }
    if (!options_.socketFolder.isEmpty()) {
        if (!QDir().mkpath(options_.socketFolder)) {
            error = options_.socketFolder + QStringLiteral(": cannot create the folder");
            return false;
        }
        socket_.emplace(options_.socketFolder);
    }
    board_.onCommand = [this](const ReceivedCommand& command) { noteCommand(command); };
    if (!probe_.open(error)) return false;
#ifdef __linux__
    // Wake-ups to the microsecond, so that modelled wire time is kept.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
#endif
    return InstallStopSignals(error);
}

void BoardServer::noteCommand(const ReceivedCommand& command) {
    if (transcript_.isOpen()) {
        transcript_.write(QStringLiteral("%1 %2\n")
                              .arg(command.time - startTime_, 0, 'f', 6)
                              .arg(command.text())
                              .toLatin1());
        transcript_.flush();
    }
    // Marked here and saved before the next reply goes out (see run()).
    if (!command.loaderPacket && command.bytes.at(0) == 'L') chipSaveDue_ = true;
    if (command.loaderPacket && board_.firmwareComplete()) firmwareSaveDue_ = true;
}

// Changes of the socket go to standard output, one line each.
void BoardServer::lookAtSocket() {
    if (!socket_) return;
    const QStringList notes = socket_->update(board_);
    for (const QString& note : notes) std::printf("socket: %s\n", qPrintable(note));
    if (!notes.isEmpty()) std::fflush(stdout);
}

// The first bytes are dated from when the client wrote them: a delivery time before `woke`,
// but not before the line was last seen empty. Bytes that come in while reading are dated now.
bool BoardServer::readInput(double woke) {
    double written = std::max(lineEmptyAt_, woke - deliveryTime());
    // Before the bytes are taken in: whatever the client sent them after meets the new socket.
    lookAtSocket();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(terminal_.fd(), buffer, sizeof buffer);
        if (n > 0) {
            board_.feed(QByteArray(buffer, n), written);
            written = MonotonicSeconds();
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            lineEmptyAt_ = MonotonicSeconds();
            return true;
        }
        Warn(QStringLiteral("reading the terminal: ") +
             QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
}

// The terminal's delivery time as the probe measures it, capped: probes taken while the
// machine stalls must not date the client's bytes, or the replies, early.
double BoardServer::deliveryTime() const {
    constexpr double kLongestDelivery = 25e-6;
    return std::min(probe_.estimate(), kLongestDelivery);
}

// How much before its moment a reply byte is written: a wake-up's usual lateness, and the
// delivery time, so that the byte reaches the client when it would come off a real line.
double BoardServer::writeLead() const { return wakeLag_.value() + deliveryTime(); }

// What falls due within the lead goes now: sleeping for it would make it late.
void BoardServer::writeDueOutput() {
    unsent_ += board_.takeOutput(MonotonicSeconds() + writeLead());
    while (!unsent_.isEmpty()) {
        const ssize_t n =
            ::write(terminal_.fd(), unsent_.constData(), static_cast<size_t>(unsent_.size()));
        if (n <= 0) return;  // the terminal is full: wait until it can take more
        unsent_.remove(0, n);
    }
}

bool BoardServer::saveChip() {
    QString error;
    if (socket_) {
        if (socket_->save(board_, error)) return true;
        Warn(error);
        return false;
    }
    const Chip* chip = board_.socketChip();
    if (options_.saveFolder.isEmpty() || !chip) return true;
    if (SaveChip(*chip, options_.saveFolder, error)) return true;
    Warn(error);
    return false;
}

void BoardServer::saveWhatIsDue() {
    if (chipSaveDue_) saveChip();
    chipSaveDue_ = false;
    if (firmwareSaveDue_ && !options_.firmwareOut.isEmpty()) {
        QString error;
        if (!SaveFirmware(board_.firmware(), options_.firmwareOut, error)) Warn(error);
    }
    firmwareSaveDue_ = false;
}

// The probe goes out during a wait for a reply that is far enough off, so that taking it in
// does not hold up the reply; every so often, as the machine's load changes slowly.
void BoardServer::probeDuringWait(double wakeAt) {
    constexpr int kProbeEvery = 8;
    constexpr double kRoom = 100e-6;
    const double now = MonotonicSeconds();
    if (probe_.inFlight() || wakeAt - now < probe_.estimate() + kRoom) return;
    if (probeChances_++ % kProbeEvery == 0) probe_.send(now);
}

int BoardServer::run() {
    int status = 0;
    lookAtSocket();  // after the terminal's path, which is the first line of the output
    for (;;) {
        pollfd fds[3] = {
            {terminal_.fd(), static_cast<short>(POLLIN | (unsent_.isEmpty() ? 0 : POLLOUT)), 0},
            {signalPipe[0], POLLIN, 0},
            {probe_.fd(), POLLIN, 0}};
        const std::optional<double> due = board_.nextOutputTime();
        const bool timed = unsent_.isEmpty() && due;
        // A timed wake-up comes late by about the same time each time: aiming the lead early
        // puts the byte at the client on its moment.
        const double aim = timed ? *due - writeLead() : 0;
        double wait = 0;
        if (timed) {
            probeDuringWait(aim);
            wait = std::max(0.0, aim - MonotonicSeconds());
        }
        timespec timeout = ToTimespec(wait);
        const int polled = ::ppoll(fds, 3, timed ? &timeout : nullptr, nullptr);
        const double woke = MonotonicSeconds();
        if (timed && polled == 0 && wait > 0) wakeLag_.add(woke - aim);
        if (polled < 0 && errno != EINTR) {
            Warn(QStringLiteral("ppoll: ") + QString::fromLocal8Bit(std::strerror(errno)));
            status = 1;
            break;
        }
        if (fds[1].revents & POLLIN) break;
        if (fds[2].revents & POLLIN) probe_.receive(woke);
        if ((fds[0].revents & POLLIN) && !readInput(woke)) {
            status = 1;
            break;
        }
        // Holding the other end open means no hang-up is expected; should one come anyway, stop
        // rather than wake up for it again and again.
        if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) && !(fds[0].revents & POLLIN)) {
            Warn(QStringLiteral("the terminal failed"));
            status = 1;
            break;
        }
        // Saved before the reply goes out: once a client has seen "L" acknowledged, the chip
        // folder holds what the chip does; once it has an answer to anything sent after the
        // loader's end packet (which has none), the firmware file holds what the loader took.
        saveWhatIsDue();
        writeDueOutput();
    }
    // The chip is saved however the run ended.
    return saveChip() ? status : 1;
}

}  // namespace boardsim
