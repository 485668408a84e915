#pragma once

#include <QString>
#include <array>
#include <cstddef>

#include "boardsim/pseudo_terminal.h"

namespace boardsim {

// The median of the last few samples of a delay; 0 before the first. The median, so that a
// sample caught by a rare long stall of the machine does not move it.
class RecentMedian {
public:
    void add(double sample);
    double value() const { return value_; }

private:
    static constexpr std::size_t kSamples = 15;

    std::array<double, kSamples> samples_{};
    std::size_t count_ = 0;  // samples taken so far; the newest replaces the oldest
    double value_ = 0;
};

// How long a byte written to a pseudo-terminal takes until its reader is awake with it (the
// kernel hands the byte over in a worker thread, and the reader has to be scheduled). Measured
// now and then on a private terminal, so that the board can date a client's bytes from when
// they were written, as a line starts carrying a byte when it is sent, rather than from when
// the board got to read them.
class LatencyProbe {
public:
    // False with the system's reason in `error`.
    bool open(QString& error) { return terminal_.open(error); }
    // The end to watch for the probe byte's arrival.
    int fd() const { return terminal_.fd(); }
    bool inFlight() const { return inFlight_; }
    // Sends one probe byte, noting `now`.
    void send(double now);
    // Takes the probe byte that arrived by `now` and keeps its delivery time.
    void receive(double now);
    double estimate() const { return delivery_.value(); }

private:
    PseudoTerminal terminal_;
    bool inFlight_ = false;
    double sentAt_ = 0;
    RecentMedian delivery_;
};

}  // namespace boardsim
