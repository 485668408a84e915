// Soak: 100 Program + verify cycles of the AT90S2313 example in one process, through the real
// main window under the offscreen platform, with the QSerialPort adapter against boardsim on a
// pseudo-terminal answering at once. Each cycle is what a user does at the idle window: Program
// (which verifies), then OK on the result; the next starts from the event loop again, as the
// next click would.
//
// Reports every cycle that did not end with the good verdict, and the resident memory (VmRSS)
// after cycle 10 and after cycle 100: the first cycles fill what is made once (fonts, the
// verify window, Qt's caches), after that a cycle should leave nothing behind.
//
//   bench_soak [--boardsim PATH]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/bench_process.h"
#include "common/main_window_session.h"
#include "common/real_clock.h"
#include "link/qt_serial_port.h"
#include "soak/resident_memory.h"

using namespace mireth;

namespace {

constexpr int kCycles = 100;
constexpr int kBaselineCycle = 10;
constexpr int kReportEvery = 10;
constexpr long long kAllowedGrowthKb = 2'000'000 / 1024;  // 2 MB

struct Soak {
    explicit Soak(bench::MainWindowSession& s) : session(s) {}
    bench::MainWindowSession& session;
    int done = 0;
    std::vector<int> failed;
    long long baselineKb = -1;
    long long finalKb = -1;
    QElapsedTimer wall;
    double firstCycleSeconds = 0;
};

void NoteMemory(Soak& soak) {
    const long long kb = bench::ResidentKilobytes();
    if (soak.done == kBaselineCycle) soak.baselineKb = kb;
    if (soak.done == kCycles) soak.finalKb = kb;
    if (soak.done == 1 || soak.done % kReportEvery == 0)
        std::printf("after cycle %3d: VmRSS %lld kB, %zu failed, %.1f s\n", soak.done, kb,
                    soak.failed.size(), bench::Seconds(soak.wall));
}

// Memory is noted when the event loop has had the window back (deferred deletions done), then
// the next cycle runs.
void Step(Soak& soak) {
    if (soak.done > 0) NoteMemory(soak);
    if (soak.done == kCycles) {
        QCoreApplication::quit();
        return;
    }
    ++soak.done;
    if (!soak.session.programAndVerify()) soak.failed.push_back(soak.done);
    soak.session.acknowledge();
    if (soak.done == 1) soak.firstCycleSeconds = bench::Seconds(soak.wall);
    QTimer::singleShot(0, [&soak] { Step(soak); });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString boardsim = bench::BoardsimProgram(args);

    const QString loadBefore = bench::LoadAverage();
    QProcess board;
    const QString pty = bench::StartBoard(board, boardsim, {});
    if (pty.isEmpty()) return 1;
    common::RealClock clock;
    int failures = 0;
    {
        bench::MainWindowSession session({
            .pty = pty,
            .deviceName = QStringLiteral("AT90S2313"),
            .codeFile = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s2313_blink.hex"),
            .dataFile = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s2313_blink.eep"),
            .clock = &clock,
            .makePort =
                [](link::Core& core) {
                    return std::make_unique<link::QtSerialPort>(link::PortServicesOf(core));
                },
        });
        if (!session.ready()) return 1;
        std::printf(
            "Soak: %d program + verify cycles, AT90S2313 example, main window, QtSerialPort on a "
            "pseudo-terminal, boardsim answering at once\n",
            kCycles);
        Soak soak(session);
        soak.wall.start();
        QTimer::singleShot(0, [&soak] { Step(soak); });
        QApplication::exec();

        failures = static_cast<int>(soak.failed.size());
        if (failures > 0) {
            std::printf("failed cycles:");
            for (const int cycle : soak.failed) std::printf(" %d", cycle);
            std::printf("\n");
        }
        const double seconds = bench::Seconds(soak.wall);
        const long long growth = soak.finalKb - soak.baselineKb;
        std::printf("%d cycles in %.1f s (first %.2f s, then %.2f s each), %d failed\n", soak.done,
                    seconds, soak.firstCycleSeconds,
                    (seconds - soak.firstCycleSeconds) / (soak.done - 1), failures);
        std::printf("VmRSS after cycle %d: %lld kB, after cycle %d: %lld kB, growth %lld kB\n",
                    kBaselineCycle, soak.baselineKb, kCycles, soak.finalKb, growth);
        std::printf("load average before: %s, after: %s\n", qPrintable(loadBefore),
                    qPrintable(bench::LoadAverage()));
        const bool met = failures == 0 && soak.baselineKb > 0 && growth <= kAllowedGrowthKb;
        std::printf("target: no failure and growth <= %lld kB (2 MB): %s\n", kAllowedGrowthKb,
                    met ? "met" : "MISSED");
    }
    board.terminate();
    board.waitForFinished(5000);
    return failures == 0 ? 0 : 1;
}
