#include "cli/interrupt_watch.h"

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#endif

namespace cli {

#ifdef Q_OS_UNIX
namespace {

int pipeEnds[2] = {-1, -1};
constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP};

void OnSignal(int number) {
    const char byte = static_cast<char>(number);
    // Nothing else is safe in a signal handler; a full pipe already holds the news.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

bool OpenPipe() {
    if (::pipe(pipeEnds) != 0) return false;
    for (const int end : pipeEnds) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

// The first signal that came, of those waiting.
int Drain() {
    int first = 0;
    char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0)
        if (first == 0) first = bytes[0];
    return first;
}

}  // namespace

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt)
    : onInterrupt_(std::move(onInterrupt)) {
    if (!OpenPipe()) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        const int number = Drain();
        const bool first = signal_ == 0;
        if (first) signal_ = number;
        if (first) onInterrupt_();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The second Ctrl+C finds the default action again.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int number : kCaught) ::sigaction(number, &action, nullptr);
}

InterruptWatch::~InterruptWatch() {
    if (!notifier_) return;
    for (const int number : kCaught) std::signal(number, SIG_DFL);
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}
#endif

QString InterruptWatch::cause() const {
#ifdef Q_OS_UNIX
    if (signal_ == SIGTERM) return QStringLiteral("SIGTERM");
    if (signal_ == SIGHUP) return QStringLiteral("SIGHUP");
#endif
    return QStringLiteral("Ctrl+C");
}

ExitCode InterruptWatch::exitCode() const {
    return signal_ == 0 ? ExitCode::Interrupted : static_cast<ExitCode>(128 + signal_);
}

#ifndef Q_OS_UNIX
InterruptWatch::InterruptWatch(std::function<void()> onInterrupt)
    : onInterrupt_(std::move(onInterrupt)) {}

InterruptWatch::~InterruptWatch() = default;
#endif

}  // namespace cli
