#pragma once

#include <QByteArray>
#include <QString>

#include "link/serial_port.h"
#include "support/test_clock.h"

// A serial port with no board behind it: it opens or refuses as the test says and keeps what
// was written. Waits jump to their deadline on the test clock.
class FakePort final : public mireth::link::SerialPort {
public:
    explicit FakePort(TestClock& clock) : clock_(clock) {}

    bool opens = true;  // whether open() succeeds
    int openAttempts = 0;
    QByteArray written;

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    void setSettings(const QString& settings) override { settings_ = settings; }
    QString settings() const { return settings_; }
    bool open() override {
        ++openAttempts;
        open_ = opens;
        return open_;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    QString errorText() const override {
        return opens ? QString() : QStringLiteral("No such file");
    }
    bool isBroken() const override { return false; }
    int bytesWaiting() override { return 0; }
    void discardInput() override {}
    void discardOutput() override {}
    void write(const QByteArray& bytes) override { written += bytes; }
    QByteArray readAll() override { return {}; }
    void waitForData(double deadline) override { clock_.advanceTo(deadline); }

private:
    TestClock& clock_;
    int number_ = 0;
    QString settings_;
    bool open_ = false;
};
