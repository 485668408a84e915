#include "program/qt_serial_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "common/line_speed.h"

namespace bench {

namespace {

class Client {
public:
    explicit Client(const std::string& pty) {
        port_.setPortName(QString::fromStdString(pty));
        deadline_.setSingleShot(true);
        deadline_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { woke_ = true; });
        QObject::connect(&deadline_, &QTimer::timeout, &port_, [this] { woke_ = true; });
    }

    bool take(const Step& step) {
        switch (step.kind) {
            case Step::Kind::Open:
                return open();
            case Step::Kind::Close:
                port_.close();
                return true;
            case Step::Kind::Discard:
                ++counts.exchanges;
                counts.bytes += port_.bytesAvailable();
                return port_.clear(QSerialPort::Input);
            case Step::Kind::Write:
                counts.bytes += static_cast<long long>(step.bytes.size());
                port_.write(step.bytes.data(), static_cast<qint64>(step.bytes.size()));
                port_.flush();
                return port_.bytesToWrite() == 0;
            case Step::Kind::Read:
                return read(step.count);
            case Step::Kind::Sleep:
                QThread::msleep(static_cast<unsigned long>(std::lround(step.seconds * 1000)));
                return true;
            case Step::Kind::Pause:
                pause(step.seconds);
                return true;
        }
        return false;
    }

    ReplayCounts counts;

private:
    bool open() {
        port_.setBaudRate(bench::kBaud);
        port_.setDataBits(QSerialPort::Data8);
        port_.setParity(QSerialPort::NoParity);
        port_.setStopBits(QSerialPort::OneStop);
        port_.setFlowControl(QSerialPort::NoFlowControl);
        if (port_.open(QIODevice::ReadWrite)) return true;
        std::fprintf(stderr, "QSerialPort client: %s\n", qPrintable(port_.errorString()));
        return false;
    }

    // Event-loop passes that sleep until something happens, for at most `ms`.
    void waitInEventLoop(qint64 ms) {
        woke_ = false;
        deadline_.start(static_cast<int>(ms));
        while (!woke_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        deadline_.stop();
    }

    bool read(int count) {
        QElapsedTimer waited;
        waited.start();
        while (port_.bytesAvailable() < count) {
            const qint64 left = kReadTimeLimitMs - waited.elapsed();
            if (left <= 0) return false;
            waitInEventLoop(left);
        }
        counts.bytes += port_.readAll().size();
        return true;
    }

    void pause(double seconds) {
        QElapsedTimer waited;
        waited.start();
        const auto ns = static_cast<qint64>(seconds * 1e9);
        while (waited.nsecsElapsed() < ns)
            waitInEventLoop((ns - waited.nsecsElapsed() + 999'999) / 1'000'000);
    }

    QSerialPort port_;
    QTimer deadline_;
    bool woke_ = false;
};

}  // namespace

ReplayCounts ReplayWithQSerialPort(const std::string& pty, const Script& script) {
    Client client(pty);
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (!client.take(script[i])) {
            std::fprintf(stderr, "QSerialPort client: step %zu of %zu failed\n", i + 1,
                         script.size());
            return client.counts;
        }
    }
    client.counts.ok = true;
    return client.counts;
}

}  // namespace bench
