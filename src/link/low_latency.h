#pragma once

#include <QSerialPort>
#include <optional>
#include <utility>

// Low latency on an open serial port. USB serial adapters hold received bytes for their latency
// timer (16 ms on FTDI chips) before passing them on; with one short reply per exchange that
// timer, not the wire, sets the pace. Linux lets any user ask the driver to pass bytes on at once.
namespace mireth::link {

// The system's handle of an open QSerialPort: a file descriptor on Unix, a HANDLE on Windows.
using PortHandle = decltype(std::declval<const QSerialPort&>().handle());

class LatencyControl {
public:
    virtual ~LatencyControl() = default;
    // Asks the driver of the open port `handle` for low latency. Returns the flags to put back
    // on close when it is in effect; nothing when the driver refused, the port then being as it
    // was.
    virtual std::optional<int> requestLowLatency(PortHandle handle) = 0;
    // Puts back the low-latency state that `previousFlags` (from requestLowLatency) held.
    virtual void restoreLatency(PortHandle handle, int previousFlags) = 0;
};

// The system's: ASYNC_LOW_LATENCY through TIOCGSERIAL and TIOCSSERIAL on Linux; elsewhere every
// request is refused.
LatencyControl& SystemLatencyControl();

}  // namespace mireth::link
