#pragma once

#include <QByteArray>
#include <QString>

#include "boardsim/board.h"
#include "link/serial_port.h"
#include "support/test_clock.h"

// The SerialPort seam over an in-process Board, on the test clock: writes reach the board at the
// clock's time, and a wait for data jumps the clock to the moment the board's reply is due (or
// just past the deadline when none is). Several ports may share one board, as the main window's
// port and the update dialog's port share the one serial line.
class SimulatedPort final : public mireth::link::SerialPort {
public:
    SimulatedPort(boardsim::Board& board, TestClock& clock);

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    void setSettings(const QString& settings) override { settings_ = settings; }
    const QString& settings() const { return settings_; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    QString errorText() const override { return error_; }
    bool isBroken() const override { return broken_; }

    int bytesWaiting() override;
    void discardInput() override;
    // Every write has reached the board at once, so nothing is ever left to discard.
    void discardOutput() override {}
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    void waitForData(double deadline) override;

    // Test controls: every later open() fails with `reason` (an empty reason lets opens succeed
    // again); the open port goes away as an unplugged adapter would.
    void failOpens(const QString& reason) { openFailure_ = reason; }
    void breakLine();

    // Everything written through this port, in order.
    const QByteArray& written() const { return written_; }

private:
    void deliver();

    boardsim::Board& board_;
    TestClock& clock_;
    int number_ = 1;
    QString settings_;
    bool open_ = false;
    bool broken_ = false;
    QString error_;
    QString openFailure_;
    QByteArray received_;
    QByteArray written_;
};
