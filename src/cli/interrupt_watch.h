#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace cli {

// Turns Ctrl+C (SIGINT) into `onInterrupt`, called from the event loop, which the core runs at
// every wait: the signal handler itself only writes a byte into a pipe that the loop watches.
// Only the first SIGINT is caught so; the next one has its default effect and ends the program
// at once. Where there are no such signals, nothing is caught.
class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    // Ctrl+C has been pressed during the run.
    bool fired() const { return fired_; }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    std::function<void()> onInterrupt_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool fired_ = false;
};

}  // namespace cli
