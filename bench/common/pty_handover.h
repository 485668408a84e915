#pragma once

// The floor under every exchange on this machine (Linux and other POSIX systems): how long a
// byte written to a pseudo-terminal takes until a reader sleeping in poll() is awake with it.
// A bare writer thread and reader, no Qt: the kernel's hand-over and the wake-up of an idle
// processor, paid once each way by any client of boardsim.

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace bench {

struct Handover {
    double medianSeconds = 0;
    double meanSeconds = 0;
};

inline double MonotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// `samples` bytes, one every 600 us (about an exchange at 57600 baud); zeros when no
// pseudo-terminal can be had.
inline Handover MeasurePtyHandover(int samples) {
    Handover result;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return result;
    const int slave = grantpt(master) == 0 && unlockpt(master) == 0
                          ? open(ptsname(master), O_RDWR | O_NOCTTY)
                          : -1;
    if (slave < 0) {
        close(master);
        return result;
    }
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);

    std::atomic<double> writtenAt{0};
    std::thread writer([&] {
        for (int i = 0; i < samples; ++i) {
            const timespec gap{0, 600'000};
            nanosleep(&gap, nullptr);
            writtenAt = MonotonicNow();
            const char byte = 0;
            if (write(slave, &byte, 1) != 1) return;
        }
    });
    std::vector<double> delays;
    delays.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        pollfd watched{master, POLLIN, 0};
        if (poll(&watched, 1, 1000) != 1) break;
        const double awake = MonotonicNow();
        char byte = 0;
        if (read(master, &byte, 1) != 1) break;
        delays.push_back(awake - writtenAt);
    }
    writer.join();
    close(slave);
    close(master);
    if (delays.empty()) return result;
    double sum = 0;
    for (const double d : delays) sum += d;
    result.meanSeconds = sum / static_cast<double>(delays.size());
    std::nth_element(delays.begin(),
                     delays.begin() + static_cast<std::ptrdiff_t>(delays.size() / 2), delays.end());
    result.medianSeconds = delays[delays.size() / 2];
    return result;
}

// Measures the hand-over and prints it beside the modelled time of one exchange, which pays it
// once each way.
inline void ReportPtyHandover(double modelledExchangeSeconds) {
    const Handover h = MeasurePtyHandover(2000);
    std::printf(
        "pseudo-terminal hand-over on this machine (bare thread to a reader asleep in poll, no Qt):"
        " median %.1f us, mean %.1f us;\n  twice per exchange: %.1f %% (median) / %.1f %% (mean)"
        " of the modelled %.1f us\n",
        h.medianSeconds * 1e6, h.meanSeconds * 1e6, 200 * h.medianSeconds / modelledExchangeSeconds,
        200 * h.meanSeconds / modelledExchangeSeconds, modelledExchangeSeconds * 1e6);
}

}  // namespace bench
