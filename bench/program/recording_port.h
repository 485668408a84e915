#pragma once

// Mireth's side of the benchmark: its QSerialPort adapter and real clock, counting the bytes
// that cross the line and noting every step, the pauses the protocol prescribes among them, into
// a Script that the other clients replay.

#include <algorithm>

#include "common/clock.h"
#include "common/real_clock.h"
#include "link/qt_serial_port.h"
#include "program/exchange_script.h"

namespace bench {

// What the recording port and clock have seen.
struct Recording {
    // Room for a whole run (the AT90S8515 example takes about 53,000 steps), so that noting a
    // step never moves the whole script in the middle of the run being measured.
    Recording() { script.reserve(1 << 17); }

    Script script;
    long long bytes = 0;      // written, read and discarded
    long long exchanges = 0;  // each exchange starts by discarding what was received
};

class RecordingPort final : public mireth::link::SerialPort {
public:
    RecordingPort(mireth::link::Core& core, Recording& recording)
        : port_(mireth::link::PortServicesOf(core)), recording_(recording) {}
    void setPortNumber(int number) override { port_.setPortNumber(number); }
    int portNumber() const override { return port_.portNumber(); }
    void setSettings(const QString& settings) override { port_.setSettings(settings); }
    bool open() override {
        const bool opened = port_.open();
        if (opened) note({.kind = Step::Kind::Open});
        return opened;
    }
    void close() override {
        if (port_.isOpen()) note({.kind = Step::Kind::Close});
        port_.close();
    }
    bool isOpen() const override { return port_.isOpen(); }
    QString errorText() const override { return port_.errorText(); }
    bool isBroken() const override { return port_.isBroken(); }
    int bytesWaiting() override { return port_.bytesWaiting(); }
    // Only on the open port: discarding on a closed one does nothing on the line.
    void discardInput() override {
        if (port_.isOpen()) {
            ++recording_.exchanges;
            recording_.bytes += port_.bytesWaiting();
            note({.kind = Step::Kind::Discard});
        }
        port_.discardInput();
    }
    void discardOutput() override { port_.discardOutput(); }
    void write(const QByteArray& bytes) override {
        if (port_.isOpen()) {
            recording_.bytes += bytes.size();
            note({.kind = Step::Kind::Write, .bytes = bytes.toStdString()});
        }
        port_.write(bytes);
    }
    QByteArray readAll() override {
        const QByteArray bytes = port_.readAll();
        if (!bytes.isEmpty()) {
            recording_.bytes += bytes.size();
            note({.kind = Step::Kind::Read, .count = static_cast<int>(bytes.size())});
        }
        return bytes;
    }
    void waitForData(double deadline) override { port_.waitForData(deadline); }

private:
    void note(Step step) { recording_.script.push_back(std::move(step)); }

    mireth::link::QtSerialPort port_;
    Recording& recording_;
};

// The real clock, noting the time the protocol prescribes.
class RecordingClock final : public common::Clock {
public:
    explicit RecordingClock(Recording& recording) : recording_(recording) {}
    double now() const override { return clock_.now(); }
    void sleepMs(int milliseconds) override {
        recording_.script.push_back({.kind = Step::Kind::Sleep, .seconds = milliseconds / 1000.0});
        clock_.sleepMs(milliseconds);
    }
    void yieldOnce() override { clock_.yieldOnce(); }
    void waitUntil(double deadline) override {
        const double seconds = std::max(0.0, deadline - clock_.now());
        if (seconds > 0)
            recording_.script.push_back({.kind = Step::Kind::Pause, .seconds = seconds});
        clock_.waitUntil(deadline);
    }

private:
    common::RealClock clock_;
    Recording& recording_;
};

}  // namespace bench
