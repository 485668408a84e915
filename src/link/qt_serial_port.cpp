#include "link/qt_serial_port.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/clock.h"
#include "common/trace.h"
#include "link/port_names.h"
#include "link/port_permission.h"

namespace mireth::link {

namespace {

constexpr double kTimerResolution = 0.001;  // QTimer counts whole milliseconds

std::optional<QSerialPort::Parity> ParityOf(const QString& letter) {
    static constexpr struct {
        char16_t letter;
        QSerialPort::Parity parity;
    } kParities[] = {{u'n', QSerialPort::NoParity},
                     {u'e', QSerialPort::EvenParity},
                     {u'o', QSerialPort::OddParity},
                     {u'm', QSerialPort::MarkParity},
                     {u's', QSerialPort::SpaceParity}};
    if (letter.size() != 1) return std::nullopt;
    for (const auto& p : kParities)
        if (letter.at(0).toLower() == QChar(p.letter)) return p.parity;
    return std::nullopt;
}

std::optional<QSerialPort::StopBits> StopBitsOf(const QString& text) {
    if (text == u"1") return QSerialPort::OneStop;
    if (text == u"1.5") return QSerialPort::OneAndHalfStop;
    if (text == u"2") return QSerialPort::TwoStop;
    return std::nullopt;
}

#ifdef Q_OS_UNIX
// Writes what the device takes now; the count written, or -1 when the device failed.
qsizetype WriteToDevice(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return -1;
        break;  // the device takes no more now: the rest goes through Qt's buffer
    }
    return done;
}
#endif

}  // namespace

std::optional<LineSettings> ParseLineSettings(const QString& text) {
    const QStringList fields = text.split(u',');
    if (fields.size() != 4) return std::nullopt;
    bool baudOk = false;
    bool bitsOk = false;
    const int baud = fields[0].trimmed().toInt(&baudOk);
    const int bits = fields[2].trimmed().toInt(&bitsOk);
    const auto parity = ParityOf(fields[1].trimmed());
    const auto stop = StopBitsOf(fields[3].trimmed());
    if (!baudOk || baud <= 0 || !bitsOk || bits < 5 || bits > 8 || !parity || !stop)
        return std::nullopt;
    return LineSettings{baud, *parity, static_cast<QSerialPort::DataBits>(bits), *stop};
}

PortServices PortServicesOf(common::Core& core) {
    return {.deviceName = [&core](int number) { return PortDeviceName(core, number); },
            .now = [&core] { return core.services.clock->now(); },
            .trace = [&core](const QString& note) { common::AppendTrace(core, note); }};
}

QtSerialPort::QtSerialPort(PortServices services, LatencyControl& latency)
    : services_(std::move(services)), latency_(latency) {
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
    waitTimer_.setSingleShot(true);
    waitTimer_.setTimerType(Qt::PreciseTimer);
    const auto wake = [this] { ++wakeUps_; };
    QObject::connect(&waitTimer_, &QTimer::timeout, &port_, wake);
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, wake);
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_, wake);
}

QtSerialPort::~QtSerialPort() { close(); }

void QtSerialPort::setSettings(const QString& settings) {
    settingsText_ = settings;
    settings_ = ParseLineSettings(settings);
}

bool QtSerialPort::open() {
    error_.clear();
    if (broken_) close();
    if (port_.isOpen()) return true;
    if (!IsPortNumber(number_)) {
        error_ = QStringLiteral("COM%1 : port numbers run from COM%2 to COM%3")
                     .arg(number_)
                     .arg(kFirstPortNumber)
                     .arg(kLastPortNumber);
        return false;
    }
    if (!settings_) {
        error_ = QStringLiteral("line settings \"%1\" not understood").arg(settingsText_);
        return false;
    }
    const QString device = services_.deviceName(number_);
    if (QString held; !deviceLock_.take(device, held)) {
        error_ = device + QStringLiteral(" : ") + held;
        return false;
    }
    // The device itself, so that the serial port's own lock names it as every other program does.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    port_.setPortName(canonical.isEmpty() ? device : canonical);
    port_.setBaudRate(settings_->baudRate);
    port_.setParity(settings_->parity);
    port_.setDataBits(settings_->dataBits);
    port_.setStopBits(settings_->stopBits);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = device + QStringLiteral(" : ") + port_.errorString() + PermissionHint(device);
        port_.clearError();
        deviceLock_.release();
        return false;
    }
    // A pseudo-terminal has no RTS line; its refusal leaves the port perfectly usable.
    port_.setRequestToSend(true);
    port_.clearError();
    requestLowLatency(device);
    return true;
}

void QtSerialPort::requestLowLatency(const QString& device) {
    latencyToRestore_ = latency_.requestLowLatency(port_.handle());
    const QString note =
        QStringLiteral("COM%1 (%2) : ").arg(QString::number(number_), device) +
        (latencyToRestore_ ? QCoreApplication::translate("link", "低レイテンシ受信が有効です。")
                           : QCoreApplication::translate("link", "低レイテンシ受信は無効です。"));
    if (note == latencyNote_) return;
    latencyNote_ = note;
    services_.trace(note);
}

void QtSerialPort::closeDevice() {
    if (latencyToRestore_) latency_.restoreLatency(port_.handle(), *latencyToRestore_);
    latencyToRestore_.reset();
    port_.close();
}

void QtSerialPort::close() {
    if (port_.isOpen()) closeDevice();
    deviceLock_.release();
    port_.clearError();
    broken_ = false;
}

int QtSerialPort::bytesWaiting() { return usable() ? static_cast<int>(port_.bytesAvailable()) : 0; }

void QtSerialPort::discardInput() {
    if (usable()) port_.clear(QSerialPort::Input);
}

void QtSerialPort::discardOutput() {
    if (usable()) port_.clear(QSerialPort::Output);
}

void QtSerialPort::write(const QByteArray& bytes) {
    if (!usable()) return;
    // Out now, not at the next event-loop pass: the board protocol paces bytes by sleeping.
    qsizetype done = 0;
#ifdef Q_OS_UNIX
    // Straight to the device while nothing is queued: QSerialPort's own write buffer switches
    // its write notifier on and off for every byte, and each switch costs the event loop a pass.
    if (port_.bytesToWrite() == 0) done = WriteToDevice(static_cast<int>(port_.handle()), bytes);
    if (done < 0) {
        onError(QSerialPort::WriteError);
        return;
    }
    if (done == bytes.size()) return;
#endif
    port_.write(bytes.constData() + done, bytes.size() - done);
    port_.flush();
}

QByteArray QtSerialPort::readAll() { return usable() ? port_.readAll() : QByteArray(); }

void QtSerialPort::waitForData(double deadline) {
    if (!usable()) return;
    const double now = services_.now();
    // Capped so that a far deadline cannot overflow the timer; the caller waits again.
    const double remaining = std::min(deadline - now, 3600.0);
    if (remaining <= 0) return;
    // The deadline timer stays armed when data ends a wait, and the next wait, a moment later,
    // keeps it unless it would end later than this one may (by more than the timer's
    // millisecond rounding): one timer start per quarter second instead of one per exchange. A
    // timer that ends first ends the wait early, and the caller just waits again.
    if (!waitTimer_.isActive() || timerDue_ > deadline + kTimerResolution) {
        const int ms = static_cast<int>(std::ceil(remaining * 1000.0));
        waitTimer_.start(ms);
        timerDue_ = now + ms / 1000.0;
    }
    // Event-loop passes that sleep until something happens; the deadline timer ends the last.
    // (A wait nested inside this one, started by a window event, shares the timer: both end
    // together, and the outer caller just waits again.)
    const unsigned before = wakeUps_;
    while (wakeUps_ == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    // The device went away under us (adapter pulled, the far end of a pseudo-terminal closed).
    // Qt reports that as a resource error, or as a read error repeated for as long as the port
    // stays open, so the port is closed at the next pass of the event loop (not inside Qt's own
    // read handling) and stays broken until the program closes or reopens it.
    static constexpr QSerialPort::SerialPortError kLineGone[] = {
        QSerialPort::ResourceError, QSerialPort::ReadError, QSerialPort::WriteError};
    const bool lineGone =
        std::find(std::begin(kLineGone), std::end(kLineGone), error) != std::end(kLineGone);
    if (broken_ || !port_.isOpen() || !lineGone) return;
    broken_ = true;
    QTimer::singleShot(0, &port_, [this] {
        if (broken_ && port_.isOpen()) closeDevice();
    });
}

}  // namespace mireth::link
