#pragma once

#include <QElapsedTimer>

#include "common/clock.h"

namespace common {

class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;
    void sleepMs(int milliseconds) override;
    void yieldOnce() override;
    void waitUntil(double deadline) override;

private:
    QElapsedTimer timer_;
};

}  // namespace common
