#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "link/serial_port.h"
#include "support/test_clock.h"

// The far end of a serial line as a test writes it: every write is logged and handed to
// `answer`, whose bytes then wait to be read. Several port objects may share one line (the
// dialog makes a new port for every opening).
struct ScriptedLine {
    std::function<QByteArray(const QByteArray& written)> answer;
    std::vector<QByteArray> writes;
    QByteArray waiting;
    bool open = false;
    bool openFails = false;
    bool broken = false;
    int opens = 0;
    int portNumber = 0;
    QString settings;

    // Everything written since the line was made, as one byte string.
    QByteArray written() const;
};

class ScriptedPort final : public mireth::link::SerialPort {
public:
    ScriptedPort(ScriptedLine& line, TestClock& clock) : line_(line), clock_(clock) {}

    void setPortNumber(int number) override { line_.portNumber = number; }
    int portNumber() const override { return line_.portNumber; }
    void setSettings(const QString& settings) override { line_.settings = settings; }
    bool open() override;
    void close() override { line_.open = false; }
    bool isOpen() const override { return line_.open; }
    QString errorText() const override {
        return line_.openFails ? QStringLiteral("busy") : QString();
    }
    bool isBroken() const override { return line_.broken; }
    int bytesWaiting() override { return static_cast<int>(line_.waiting.size()); }
    void discardInput() override { line_.waiting.clear(); }
    void discardOutput() override {}
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    // Nothing more can arrive while the test's script is silent: the clock jumps to the deadline.
    void waitForData(double deadline) override { clock_.waitUntil(deadline); }

private:
    ScriptedLine& line_;
    TestClock& clock_;
};
