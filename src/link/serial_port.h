#pragma once

#include <QByteArray>
#include <QString>

namespace mireth::link {

// The serial line to the programmer board, as the program uses it. Implemented over QSerialPort
// for real ports and pseudo-terminals, and by an in-process simulated board in tests.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // COM number 1..20; the adapter maps it to a device name.
    virtual void setPortNumber(int number) = 0;
    virtual int portNumber() const = 0;
    // Line settings such as "57600,n,8,1"; no flow control; RTS raised while open.
    virtual void setSettings(const QString& settings) = 0;

    // Opens the port; on failure returns false and leaves the system's reason in errorText().
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorText() const = 0;
    // True once the open port has gone away (adapter unplugged, peer closed): waits end at once.
    virtual bool isBroken() const = 0;

    virtual int bytesWaiting() = 0;
    virtual void discardInput() = 0;
    virtual void discardOutput() = 0;
    virtual void write(const QByteArray& bytes) = 0;
    // Everything waiting; empty when nothing is.
    virtual QByteArray readAll() = 0;

    // Returns when more bytes have arrived, the port broke, or the clock has passed `deadline`
    // (seconds on the program's clock), or now and then sooner: the caller looks again and waits
    // again. Runs the event loop meanwhile; never spins.
    virtual void waitForData(double deadline) = 0;
};

}  // namespace mireth::link
