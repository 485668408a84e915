#include "link/low_latency.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace mireth::link {

namespace {

#ifdef Q_OS_LINUX
constexpr int kLowLatency = static_cast<int>(ASYNC_LOW_LATENCY);

// The driver's low-latency bit set to that of `flags`; false when the driver refused.
bool SetLowLatencyBit(int fd, int flags) {
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) return false;
    serial.flags = (serial.flags & ~kLowLatency) | (flags & kLowLatency);
    return ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

std::optional<int> CurrentFlags(int fd) {
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) return std::nullopt;
    return serial.flags;
}
#endif

class SystemLatency final : public LatencyControl {
public:
    std::optional<int> requestLowLatency(PortHandle handle) override {
#ifdef Q_OS_LINUX
        const std::optional<int> previous = CurrentFlags(handle);
        if (!previous || !SetLowLatencyBit(handle, kLowLatency)) return std::nullopt;
        // A driver may take the request and ignore the bit: only what reads back is in effect.
        const std::optional<int> now = CurrentFlags(handle);
        if (now && (*now & kLowLatency)) return previous;
        SetLowLatencyBit(handle, *previous);
#else
        Q_UNUSED(handle);
#endif
        return std::nullopt;
    }

    void restoreLatency(PortHandle handle, int previousFlags) override {
#ifdef Q_OS_LINUX
        // A port that went away has nothing left to restore.
        SetLowLatencyBit(handle, previousFlags);
#else
        Q_UNUSED(handle);
        Q_UNUSED(previousFlags);
#endif
    }
};

}  // namespace

LatencyControl& SystemLatencyControl() {
    static SystemLatency control;
    return control;
}

}  // namespace mireth::link
