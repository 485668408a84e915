#include "program/syscall_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace bench {

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Fail(const char* what) {
    std::fprintf(stderr, "system-call client: %s: %s\n", what, std::strerror(errno));
}

class Client {
public:
    explicit Client(std::string pty) : pty_(std::move(pty)) {}
    ~Client() { close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool take(const Step& step) {
        switch (step.kind) {
            case Step::Kind::Open:
                return open();
            case Step::Kind::Close:
                close();
                return true;
            case Step::Kind::Discard:
                return discard();
            case Step::Kind::Write:
                return write(step.bytes);
            case Step::Kind::Read:
                return read(step.count);
            case Step::Kind::Sleep:
            case Step::Kind::Pause:
                sleep(step.seconds);
                return true;
        }
        return false;
    }

    ReplayCounts counts;

private:
    bool open() {
        fd_ = ::open(pty_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) {
            Fail(pty_.c_str());
            return false;
        }
        termios line{};
        if (tcgetattr(fd_, &line) != 0) {
            Fail("tcgetattr");
            return false;
        }
        cfmakeraw(&line);
        cfsetispeed(&line, B57600);
        cfsetospeed(&line, B57600);
        line.c_cflag |= CLOCAL | CREAD;
        line.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS | CSTOPB | PARENB);
        if (tcsetattr(fd_, TCSANOW, &line) == 0) return true;
        Fail("tcsetattr");
        return false;
    }

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool discard() {
        ++counts.exchanges;
        int waiting = 0;
        if (ioctl(fd_, FIONREAD, &waiting) == 0) counts.bytes += waiting;
        if (tcflush(fd_, TCIFLUSH) == 0) return true;
        Fail("tcflush");
        return false;
    }

    bool write(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd writable{fd_, POLLOUT, 0};
                poll(&writable, 1, kReadTimeLimitMs);
            } else if (!(n < 0 && errno == EINTR)) {
                Fail("write");
                return false;
            }
        }
        counts.bytes += static_cast<long long>(bytes.size());
        return true;
    }

    // Everything waiting once `count` bytes have come, as one read takes it.
    bool read(int count) {
        const double giveUp = Now() + kReadTimeLimitMs / 1000.0;
        int got = 0;
        char buffer[4096];
        while (got < count) {
            const double left = giveUp - Now();
            if (left <= 0) return false;
            pollfd readable{fd_, POLLIN, 0};
            const int polled = poll(&readable, 1, static_cast<int>(std::ceil(left * 1000)));
            if (polled < 0 && errno != EINTR) {
                Fail("poll");
                return false;
            }
            if (polled <= 0) continue;
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                got += static_cast<int>(n);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                Fail("read");
                return false;
            }
        }
        counts.bytes += got;
        return true;
    }

    static void sleep(double seconds) {
        timespec left{static_cast<time_t>(seconds),
                      static_cast<long>((seconds - std::floor(seconds)) * 1e9)};
        while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
        }
    }

    std::string pty_;
    int fd_ = -1;
};

}  // namespace

ReplayCounts ReplayWithSystemCalls(const std::string& pty, const Script& script) {
    Client client(pty);
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (!client.take(script[i])) {
            std::fprintf(stderr, "system-call client: step %zu of %zu failed\n", i + 1,
                         script.size());
            return client.counts;
        }
    }
    client.counts.ok = true;
    return client.counts;
}

}  // namespace bench
