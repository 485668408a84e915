#include "common/real_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cmath>

namespace common {

RealClock::RealClock() { timer_.start(); }

double RealClock::now() const { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }

void RealClock::sleepMs(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void RealClock::yieldOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void RealClock::waitUntil(double deadline) {
    while (now() < deadline) {
        const int ms = std::max(1, static_cast<int>(std::ceil((deadline - now()) * 1000.0)));
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace common
