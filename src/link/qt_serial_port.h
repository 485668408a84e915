#pragma once

#include <QSerialPort>
#include <QTimer>
#include <functional>
#include <optional>

#include "common/core.h"
#include "link/device_lock.h"
#include "link/low_latency.h"
#include "link/serial_port.h"

namespace mireth::link {

// Line settings as the serial control writes them: "57600,n,8,1" (baud, parity n/e/o/m/s, data
// bits 5 to 8, stop bits 1, 1.5 or 2).
struct LineSettings {
    qint32 baudRate = 57600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};
std::optional<LineSettings> ParseLineSettings(const QString& text);

// What the adapter takes from the program: the device a COM number names (the settings say), the
// clock its waits run on, and the trace log its notes go to.
struct PortServices {
    std::function<QString(int number)> deviceName;
    std::function<double()> now;  // seconds on the program's monotonic clock
    std::function<void(const QString& note)> trace;
};
// The services as the link's core gives them.
PortServices PortServicesOf(common::Core& core);

// The SerialPort seam over QSerialPort: real ports, USB adapters and pseudo-terminals. Each open
// asks `latency` for low latency, and each close puts back what it changed.
class QtSerialPort final : public SerialPort {
public:
    explicit QtSerialPort(PortServices services, LatencyControl& latency = SystemLatencyControl());
    ~QtSerialPort() override;

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    void setSettings(const QString& settings) override;

    bool open() override;
    void close() override;
    // A broken port counts as open until the program closes it.
    bool isOpen() const override { return port_.isOpen() || broken_; }
    QString errorText() const override { return error_; }
    bool isBroken() const override { return broken_; }

    int bytesWaiting() override;
    void discardInput() override;
    void discardOutput() override;
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    void waitForData(double deadline) override;

private:
    bool usable() const { return port_.isOpen() && !broken_; }
    void onError(QSerialPort::SerialPortError error);
    void requestLowLatency(const QString& device);
    // Puts the driver's latency back, then closes the device.
    void closeDevice();

    PortServices services_;
    QSerialPort port_;
    // Kept for the port's life: one reply wait per board command, thousands per operation.
    QTimer waitTimer_;
    double timerDue_ = 0;  // when waitTimer_ ends, on the program's clock
    // Counts what ends a wait: data arriving, an error, the deadline timer.
    unsigned wakeUps_ = 0;
    int number_ = 1;
    QString settingsText_ = QStringLiteral("57600,n,8,1");
    std::optional<LineSettings> settings_ = LineSettings{};
    QString error_;
    bool broken_ = false;
    LatencyControl& latency_;
    std::optional<int> latencyToRestore_;
    // Held while the device is open: no other Mireth or mireth-cli drives the board meanwhile.
    DeviceLock deviceLock_;
    // The low-latency line last traced: it is traced again only when it would say otherwise.
    QString latencyNote_;
};

}  // namespace mireth::link
