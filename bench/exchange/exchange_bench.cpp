// Exchange speed over a pseudo-terminal: "c" and a data byte out, CR back, through QtSerialPort
// and the link's reply wait, against boardsim. Run once with the board answering at once and
// once with 57600-baud wire time modelled; reports time per exchange, process CPU, and measured
// over modelled wire time.
//
//   bench_exchange [--count N] [--boardsim PATH]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "common/bench_process.h"
#include "common/line_speed.h"
#include "common/pty_handover.h"
#include "common/real_clock.h"
#include "common/settings.h"
#include "link/main_port.h"
#include "link/qt_serial_port.h"
#include "link/reply_wait.h"

using namespace mireth;

namespace {

constexpr int kBytesPerExchange = 3;  // "c", the byte, CR
constexpr int kWarmUp = 50;

bool Exchange(link::Core& core, std::uint8_t value) {
    link::SendCommand(core.session, 'c');
    link::SendByte(core.session, value);
    return link::WaitForReply(core.session, core.operation, *core.services.clock, 1, 5) &&
           core.session.ReplyBuffer.at(0) == link::kAcknowledge;
}

struct Result {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double silentWallSeconds = 0;  // a wait that runs into its time limit
    double silentCpuSeconds = 0;
};

// A wait for more than the board will send: it ends at its 2 s limit, with the board silent.
void WaitOnSilence(link::Core& core, Result& result) {
    link::SendCommand(core.session, '?');
    QElapsedTimer wall;
    const double cpuBefore = bench::CpuSeconds();
    wall.start();
    link::WaitForReply(core.session, core.operation, *core.services.clock, 1000, 2);
    result.silentWallSeconds = bench::Seconds(wall);
    result.silentCpuSeconds = bench::CpuSeconds() - cpuBefore;
}

Result Run(link::Core& core, const QString& program, const QStringList& arguments, int count) {
    Result result;
    QProcess board;
    const QString pty = bench::StartBoard(board, program, arguments);
    if (pty.isEmpty()) return result;
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM1"), pty);
    core.session.Com = std::make_unique<link::QtSerialPort>(link::PortServicesOf(core));
    core.session.Com->setPortNumber(1);
    core.session.Com->setSettings(link::kMainLineSettings);
    if (!core.session.Com->open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(pty),
                     qPrintable(core.session.Com->errorText()));
        return result;
    }
    // AVR mode and programming mode, as a program run would have them.
    for (const char letter : {'A', 'P'}) {
        link::SendCommand(core.session, letter);
        link::WaitForReply(core.session, core.operation, *core.services.clock, 1, 5);
    }
    result.ok = true;
    for (int i = 0; i < kWarmUp && result.ok; ++i)
        result.ok = Exchange(core, static_cast<std::uint8_t>(i));
    QElapsedTimer wall;
    const double cpuBefore = bench::CpuSeconds();
    wall.start();
    for (int i = 0; i < count && result.ok; ++i)
        result.ok = Exchange(core, static_cast<std::uint8_t>(i));
    result.wallSeconds = bench::Seconds(wall);
    result.cpuSeconds = bench::CpuSeconds() - cpuBefore;
    if (!result.ok) std::fprintf(stderr, "an exchange failed\n");
    WaitOnSilence(core, result);
    core.session.Com.reset();
    board.terminate();
    board.waitForFinished(5000);
    return result;
}

void Report(const char* name, const Result& r, int count, double modelledSeconds) {
    const double perExchange = r.wallSeconds / count;
    std::printf("%-22s %9.1f us/exchange  %7.4f CPU s/1000  CPU %5.1f %% of wall", name,
                perExchange * 1e6, r.cpuSeconds / count * 1000, 100 * r.cpuSeconds / r.wallSeconds);
    if (modelledSeconds > 0)
        std::printf("  measured/modelled %.3f (modelled %.1f us)", perExchange / modelledSeconds,
                    modelledSeconds * 1e6);
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int count =
        std::max(1, bench::OptionValue(args, u"--count", QStringLiteral("5000")).toInt());
    const QString program = bench::BoardsimProgram(args);

    QTemporaryDir dir;
    common::RealClock clock;
    link::Core core;
    core.services.clock = &clock;
    core.services.SettingsFile = dir.path() + QStringLiteral("/MirethV6.ini");
    // The adapter traces whether low latency is in effect: into the temporary folder, not here.
    core.services.ProgramFolder = dir.path() + u'/';

    const Result fast = Run(core, program, {}, count);
    const Result wire =
        Run(core, program, {QStringLiteral("--baud"), QString::number(bench::kBaud)}, count);
    if (!fast.ok || !wire.ok) return 1;

    const double modelled = bench::WireSeconds(kBytesPerExchange);
    std::printf("%d exchanges (\"c\" + byte, CR back) through QtSerialPort on a pseudo-terminal\n",
                count);
    Report("no modelled delay", fast, count, 0);
    Report("57600 baud modelled", wire, count, modelled);
    std::printf("silent board, 2 s time-out: %.3f s wall, %.4f CPU s\n", fast.silentWallSeconds,
                fast.silentCpuSeconds);
    const double ratio = wire.wallSeconds / count / modelled;
    // The round trip without modelled delay (both processes waking, the pty, this side's sends)
    // is paid on the modelled line too; what is left is what waiting on the wire itself costs.
    const double wireShare = (wire.wallSeconds - fast.wallSeconds) / count / modelled;
    const double cpuShare = wire.cpuSeconds / wire.wallSeconds;
    std::printf("wire-attributable: (modelled run - no-delay run) / modelled = %.3f\n", wireShare);
    bench::ReportPtyHandover(modelled);
    std::printf("targets: measured/modelled <= 1.10: %s; CPU <= 10 %% of wall on the wire: %s\n",
                ratio <= 1.10 ? "met" : "MISSED", cpuShare <= 0.10 ? "met" : "MISSED");
    return 0;
}
