#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

#include "link/serial_port.h"
#include "support/test_clock.h"

// A serial port whose board is a script: every write is recorded with the clock time it went
// out, and the test decides what arrives, and when, through `onWrite` and deliver().
class ScriptedPort final : public mireth::link::SerialPort {
public:
    struct Write {
        QByteArray bytes;
        double at;
    };

    explicit ScriptedPort(TestClock& clock) : clock_(clock) {}

    // Called after each write, with the bytes just written.
    std::function<void(const QByteArray&)> onWrite;

    // `bytes` arrive `delay` seconds from now.
    void deliver(const QByteArray& bytes, double delay = 0) {
        pending_.push_back({bytes, clock_.now() + delay});
    }
    // Every byte written since the port was made, in order.
    QByteArray wire() const;
    const std::vector<Write>& writes() const { return writes_; }
    int discards() const { return discards_; }
    void breakLine() { broken_ = true; }
    int openCount() const { return opens_; }
    QString settings() const { return settings_; }

    bool failOpen = false;

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    void setSettings(const QString& settings) override { settings_ = settings; }
    bool open() override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    QString errorText() const override {
        return failOpen ? QStringLiteral("Permission denied") : QString();
    }
    bool isBroken() const override { return broken_; }
    int bytesWaiting() override;
    void discardInput() override;
    void discardOutput() override {}
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    void waitForData(double deadline) override;

private:
    struct Arrival {
        QByteArray bytes;
        double at;
    };
    void takeArrivals();

    TestClock& clock_;
    std::vector<Arrival> pending_;
    std::vector<Write> writes_;
    QByteArray input_;
    QString settings_;
    int number_ = 0;
    int discards_ = 0;
    int opens_ = 0;
    bool open_ = false;
    bool broken_ = false;
};
