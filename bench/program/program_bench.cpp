// Program + verify of the AT90S8515 example (4037 of 4096 words, all 512 EEPROM bytes) through
// the real main window under the offscreen platform: the Program button is clicked, and the
// operation runs with the QSerialPort adapter against boardsim on a pseudo-terminal, the progress
// bar updated per word. Run once with boardsim modelling 57600-baud wire time and once with the
// board answering at once.
//
// Reports wall time, the wire time of the bytes that crossed the line at 57600 baud, the pauses
// the protocol prescribes (sleeps and yielding pauses), the ratio of wall time to wire time plus
// pauses, and the process's CPU seconds.
//
//   bench_program [--boardsim PATH]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "actions/startup.h"
#include "common/bench_process.h"
#include "common/pty_handover.h"
#include "common/real_clock.h"
#include "common/settings.h"
#include "common/state.h"
#include "image/hex_reader.h"
#include "link/qt_serial_port.h"
#include "ui/qt_views.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

namespace {

constexpr int kBaud = 57600;
constexpr int kBitsPerByte = 10;  // start, 8 data, stop
constexpr int kAt90s8515Index = 11;
const QString kVerdict =
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。");

// Counts every byte that crosses the line, both ways, and the exchanges (each one starts by
// discarding what was received).
class CountingPort final : public SerialPort {
public:
    CountingPort(long long& bytes, long long& exchanges) : bytes_(bytes), exchanges_(exchanges) {}
    void setPortNumber(int number) override { port_.setPortNumber(number); }
    int portNumber() const override { return port_.portNumber(); }
    void setSettings(const QString& settings) override { port_.setSettings(settings); }
    bool open() override { return port_.open(); }
    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    QString errorText() const override { return port_.errorText(); }
    bool isBroken() const override { return port_.isBroken(); }
    int bytesWaiting() override { return port_.bytesWaiting(); }
    void discardInput() override {
        ++exchanges_;
        bytes_ += port_.bytesWaiting();
        port_.discardInput();
    }
    void discardOutput() override { port_.discardOutput(); }
    void write(const QByteArray& bytes) override {
        bytes_ += bytes.size();
        port_.write(bytes);
    }
    QByteArray readAll() override {
        const QByteArray bytes = port_.readAll();
        bytes_ += bytes.size();
        return bytes;
    }
    void waitForData(double deadline) override { port_.waitForData(deadline); }

private:
    QtSerialPort port_;
    long long& bytes_;
    long long& exchanges_;
};

// The real clock, adding up the time the protocol prescribes: blocking sleeps and pauses.
class PauseCountingClock final : public Clock {
public:
    double now() const override { return clock_.now(); }
    void sleepMs(int milliseconds) override {
        prescribed += milliseconds / 1000.0;
        clock_.sleepMs(milliseconds);
    }
    void yieldOnce() override { clock_.yieldOnce(); }
    void waitUntil(double deadline) override {
        prescribed += std::max(0.0, deadline - clock_.now());
        clock_.waitUntil(deadline);
    }
    double prescribed = 0;

private:
    RealClock clock_;
};

struct Result {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double boardCpu = 0;
    double prescribed = 0;
    long long bytes = 0;
    long long exchanges = 0;
};

Result Run(const QString& boardsim, const QStringList& arguments) {
    Result result;
    QTemporaryDir dir;
    QProcess board;
    const QString pty = bench::StartBoard(board, boardsim, arguments);
    if (pty.isEmpty()) {
        std::fprintf(stderr, "boardsim did not start: %s\n", qPrintable(boardsim));
        return result;
    }

    app::resetState();
    WindowRegistry windows;
    RegisterWindows(windows);
    QtViews views(windows);
    PauseCountingClock clock;
    SharedState& s = app::state();
    s.views = views.bundle();
    s.clock = &clock;
    s.ProgramFolder = dir.path() + u'/';
    s.SettingsFile = dir.filePath(QStringLiteral("MirethV6.ini"));
    s.makePort = [&result] {
        return std::make_unique<CountingPort>(result.bytes, result.exchanges);
    };
    s.Com = s.makePort();
    app::WriteSetting(app::kSettingsSection, QStringLiteral("ComNox"), QStringLiteral("1"));
    app::WriteSetting(app::kSettingsSection, QStringLiteral("Index_Com_Flag"), QStringLiteral("1"));
    app::WriteSetting(app::kSettingsSection, QStringLiteral("device"),
                      QString::number(kAt90s8515Index));
    app::WriteSetting(app::kPortsSection, QStringLiteral("COM1"), pty);

    app::Main();
    s.CodeFileName = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s8515_wave.hex");
    s.DataFileName = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s8515_wave.eep");
    if (!image::ReadCodeHex() || !image::ReadDataHex()) {
        std::fprintf(stderr, "the example files could not be read\n");
        return result;
    }
    auto* program = windows.window(QStringLiteral("frmMain"))
                        ->findChild<QPushButton*>(QStringLiteral("Cmd_btn_program"));

    result.bytes = 0;
    result.exchanges = 0;
    clock.prescribed = 0;
    const double cpuBefore = bench::CpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    program->click();
    result.wall = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    result.cpu = bench::CpuSeconds(RUSAGE_SELF) - cpuBefore;
    result.prescribed = clock.prescribed;
    result.ok = views.status.panelText(views::Panel::Message) == kVerdict;
    if (!result.ok)
        std::fprintf(stderr, "program run ended with: %s\n",
                     qPrintable(views.status.panelText(views::Panel::Message)));

    for (const char* window :
         {"frmVerify", "frmMsg", "frmIndex", "frmProgram", "frmEEprom", "frmMain"})
        windows.unload(QString::fromLatin1(window));
    QApplication::processEvents();
    app::resetState();
    const double childBefore = bench::CpuSeconds(RUSAGE_CHILDREN);
    board.terminate();
    board.waitForFinished(5000);
    result.boardCpu = bench::CpuSeconds(RUSAGE_CHILDREN) - childBefore;
    return result;
}

void Report(const char* name, const Result& r, bool wireModelled) {
    const double wire = static_cast<double>(r.bytes * kBitsPerByte) / kBaud;
    std::printf(
        "%-20s wall %7.3f s  %lld exchanges, %lld bytes: wire %.3f s  prescribed pauses %.3f s"
        "  CPU %.3f s (%.1f %% of wall)  boardsim CPU %.3f s\n",
        name, r.wall, r.exchanges, r.bytes, wire, r.prescribed, r.cpu, 100 * r.cpu / r.wall,
        r.boardCpu);
    if (wireModelled)
        std::printf(
            "%-20s wall / (wire + pauses) %.3f   wall / wire %.3f   beyond both %.1f us"
            "/exchange\n",
            "", r.wall / (wire + r.prescribed), r.wall / wire,
            (r.wall - wire - r.prescribed) / static_cast<double>(r.exchanges) * 1e6);
    else
        std::printf("%-20s software cost %.1f us/exchange (wall without the pauses)\n", "",
                    (r.wall - r.prescribed) / static_cast<double>(r.exchanges) * 1e6);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    QString boardsim = QStringLiteral(MIRETH_BINARY_DIR "/bin/boardsim");
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == u"--boardsim") boardsim = args[i + 1];

    const Result wire = Run(boardsim, {QStringLiteral("--baud"), QString::number(kBaud)});
    const Result fast = Run(boardsim, {});
    if (!wire.ok || !fast.ok) return 1;

    std::printf(
        "Program + verify, AT90S8515 example (4037 words, 512 EEPROM bytes), main window, "
        "QtSerialPort on a pseudo-terminal\n");
    Report("57600 baud modelled", wire, true);
    Report("no modelled delay", fast, false);
    const double wireSeconds = static_cast<double>(wire.bytes * kBitsPerByte) / kBaud;
    const double ratio = wire.wall / (wireSeconds + wire.prescribed);
    bench::ReportPtyHandover((wireSeconds + wire.prescribed) / static_cast<double>(wire.exchanges));
    std::printf("targets: wall / (wire + pauses) <= 1.10: %s; CPU <= 10 %% of wall: %s\n",
                ratio <= 1.10 ? "met" : "MISSED", wire.cpu <= 0.10 * wire.wall ? "met" : "MISSED");
    return 0;
}
