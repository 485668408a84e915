#pragma once

namespace common {

// Time as the program sees it: monotonic seconds, the blocking sleeps the board protocol
// prescribes, and waiting in the event loop. Tests use a clock that jumps instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic seconds since an arbitrary origin; never goes back, not tied to the time of day.
    virtual double now() const = 0;
    // Blocks the thread (the window does not repaint meanwhile).
    virtual void sleepMs(int milliseconds) = 0;
    // One pass of the event loop.
    virtual void yieldOnce() = 0;
    // Runs the event loop until now() is no longer less than `deadline`, without spinning.
    virtual void waitUntil(double deadline) = 0;
};

}  // namespace common
