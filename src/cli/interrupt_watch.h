#pragma once

#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

#include "cli/exit_code.h"

namespace cli {

// Turns Ctrl+C (SIGINT), SIGTERM and SIGHUP into `onInterrupt`, called from the event loop, which
// the core runs at every wait: the signal handler itself only writes the signal's number into a
// pipe that the loop watches. Only the first of each is caught so; the next one has its default
// effect and ends the program at once. Where there are no such signals, nothing is caught.
class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    // Ctrl+C has been pressed (or SIGTERM or SIGHUP came) during the run.
    bool fired() const { return signal_ != 0; }
    // What a run that was interrupted exits with: 128 and the first signal's number.
    ExitCode exitCode() const;
    // What stopped the run, as the report says it: "Ctrl+C", "SIGTERM" or "SIGHUP".
    QString cause() const;
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    std::function<void()> onInterrupt_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int signal_ = 0;
};

}  // namespace cli
