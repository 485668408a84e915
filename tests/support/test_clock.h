#pragma once

#include <functional>

#include "common/clock.h"

// A clock that never waits: sleeps and waits jump straight to their end. `onYield` runs at every
// pass of the "event loop", so a test can act while the core waits.
class TestClock final : public common::Clock {
public:
    double now() const override { return now_; }
    void sleepMs(int milliseconds) override { now_ += milliseconds / 1000.0; }
    void yieldOnce() override {
        ++yields_;
        if (onYield) onYield();
    }
    void waitUntil(double deadline) override {
        yieldOnce();
        if (now_ < deadline) now_ = deadline;
    }

    void advance(double seconds) { now_ += seconds; }
    void advanceTo(double t) {
        if (t > now_) now_ = t;
    }
    int yields() const { return yields_; }

    std::function<void()> onYield;

private:
    double now_ = 1000.0;
    int yields_ = 0;
};
