// Program + verify of the AT90S8515 example (4037 of 4096 words, all 512 EEPROM bytes) through
// the real main window under the offscreen platform: the Program button is clicked, and the
// operation runs with the QSerialPort adapter against boardsim on a pseudo-terminal, the progress
// bar updated per word. Run once with boardsim modelling 57600-baud wire time and once with the
// board answering at once.
//
// Every step Mireth takes on the line is noted (opens, discards, writes, reads with their
// length, sleeps and pauses), and two clients without Mireth's code then take the same steps
// against the same boardsim: a minimal QSerialPort client that waits in the event loop, and a
// bare system-call client. The terminal's hand-over sets a floor that no client passes, so
// Mireth is judged against them, measured side by side.
//
// Reports, for each client, wall time, the wire time of the bytes that crossed the line at
// 57600 baud, the pauses the protocol prescribes (sleeps and yielding pauses), the ratio of wall
// time to wire time plus pauses, and the CPU seconds of this process and of boardsim.
//
// The comparison at 57600 baud runs in turns (three unless --turns says otherwise), the clients'
// order rotating from turn to turn; each client's median turn is reported and judged.
//
//   bench_program [--turns N] [--boardsim PATH]
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/bench_process.h"
#include "common/line_speed.h"
#include "common/main_window_session.h"
#include "common/pty_handover.h"
#include "program/qt_serial_client.h"
#include "program/recording_port.h"
#include "program/syscall_client.h"

using namespace mireth;

namespace {

constexpr double kTargetRatio = 1.03;
constexpr double kTargetCpuShare = 0.10;

struct Result {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double boardCpu = 0;
    double prescribed = 0;
    long long bytes = 0;
    long long exchanges = 0;

    double wire() const { return bench::WireSeconds(bytes); }
    double ratio() const { return wall / (wire() + prescribed); }
};

enum Client { kMireth, kQtClient, kBareClient, kClients };
constexpr const char* kClientNames[kClients] = {"Mireth, main window", "minimal QSerialPort",
                                                "system calls"};

// Every run of each client against one boardsim.
struct Runs {
    bool ok = false;
    std::vector<Result> of[kClients];
};

// Runs `work`, noting in `result` its wall time, this process's CPU and boardsim's CPU.
template <typename Work>
void Measure(Result& result, qint64 boardPid, Work work) {
    const double cpuBefore = bench::CpuSeconds(RUSAGE_SELF);
    const double boardBefore = bench::ProcessCpuSeconds(boardPid);
    QElapsedTimer wall;
    wall.start();
    work();
    result.wall = bench::Seconds(wall);
    result.cpu = bench::CpuSeconds(RUSAGE_SELF) - cpuBefore;
    result.boardCpu = bench::ProcessCpuSeconds(boardPid) - boardBefore;
}

// Mireth's Program click; `script` gets the steps it took on the line.
Result RunMireth(const QString& pty, qint64 boardPid, bench::Script& script) {
    Result result;
    bench::Recording recording;
    bench::RecordingClock clock(recording);
    bench::MainWindowSession session({
        .pty = pty,
        .deviceName = QStringLiteral("AT90S8515"),
        .codeFile = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s8515_wave.hex"),
        .dataFile = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s8515_wave.eep"),
        .clock = &clock,
        .makePort =
            [&recording](link::Core& core) {
                return std::make_unique<bench::RecordingPort>(core, recording);
            },
    });
    if (!session.ready()) return result;
    recording = bench::Recording{};
    Measure(result, boardPid, [&] { result.ok = session.programAndVerify(); });
    result.prescribed = bench::PrescribedSeconds(recording.script);
    result.bytes = recording.bytes;
    result.exchanges = recording.exchanges;
    script = recording.script;
    return result;
}

template <typename Replay>
Result RunClient(Replay replay, const QString& pty, qint64 boardPid, const bench::Script& script) {
    Result result;
    bench::ReplayCounts counts;
    Measure(result, boardPid, [&] { counts = replay(pty.toStdString(), script); });
    result.ok = counts.ok;
    result.prescribed = bench::PrescribedSeconds(script);
    result.bytes = counts.bytes;
    result.exchanges = counts.exchanges;
    return result;
}

// `turns` turns against one boardsim, each running the three clients, starting one client later
// than the turn before, so that a slow stretch of a busy machine does not always fall on the
// same client. Mireth runs first in the first turn: the others replay its latest steps.
Runs RunTurns(const QString& boardsim, const QStringList& arguments, int turns) {
    Runs runs;
    QProcess board;
    const QString pty = bench::StartBoard(board, boardsim, arguments);
    if (pty.isEmpty()) return runs;
    const qint64 pid = board.processId();
    bench::Script script;
    runs.ok = true;
    for (int turn = 0; turn < turns && runs.ok; ++turn) {
        for (int k = 0; k < kClients && runs.ok; ++k) {
            const int client = (turn + k) % kClients;
            Result result;
            if (client == kMireth) result = RunMireth(pty, pid, script);
            if (client == kQtClient)
                result = RunClient(bench::ReplayWithQSerialPort, pty, pid, script);
            if (client == kBareClient)
                result = RunClient(bench::ReplayWithSystemCalls, pty, pid, script);
            runs.ok = result.ok;
            runs.of[client].push_back(result);
        }
    }
    board.terminate();
    board.waitForFinished(5000);
    return runs;
}

// The run with the median wall / (wire + pauses) (the lower of the middle two).
Result MedianRun(std::vector<Result> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Result& a, const Result& b) { return a.ratio() < b.ratio(); });
    return runs[(runs.size() - 1) / 2];
}

double MedianCpuShare(const std::vector<Result>& runs) {
    std::vector<double> shares;
    for (const Result& r : runs) shares.push_back(r.cpu / r.wall);
    std::sort(shares.begin(), shares.end());
    return shares[(shares.size() - 1) / 2];
}

void Report(const char* name, const Result& r, bool wireModelled) {
    std::printf(
        "  %-20s wall %7.3f s  %lld exchanges, %lld bytes: wire %.3f s  prescribed pauses %.3f s"
        "  CPU %.3f s (%.1f %% of wall)  boardsim CPU %.2f s\n",
        name, r.wall, r.exchanges, r.bytes, r.wire(), r.prescribed, r.cpu, 100 * r.cpu / r.wall,
        r.boardCpu);
    if (wireModelled)
        std::printf(
            "  %-20s wall / (wire + pauses) %.3f   wall / wire %.3f   beyond both %.1f us"
            "/exchange\n",
            "", r.ratio(), r.wall / r.wire(),
            (r.wall - r.wire() - r.prescribed) / static_cast<double>(r.exchanges) * 1e6);
    else
        std::printf("  %-20s software cost %.1f us/exchange (wall without the pauses)\n", "",
                    (r.wall - r.prescribed) / static_cast<double>(r.exchanges) * 1e6);
}

void ReportTurns(const Runs& runs) {
    const std::size_t turns = runs.of[kMireth].size();
    for (std::size_t turn = 0; turn < turns; ++turn) {
        std::printf("  turn %zu, wall / (wire + pauses) and CPU share:", turn + 1);
        for (int k = 0; k < kClients; ++k) {
            const int client = static_cast<int>((turn + static_cast<std::size_t>(k)) % kClients);
            const Result& r = runs.of[client][turn];
            std::printf("  %s %.3f (%.1f %%)", kClientNames[client], r.ratio(),
                        100 * r.cpu / r.wall);
        }
        std::printf("\n");
    }
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString boardsim = bench::BoardsimProgram(args);
    const int turns =
        std::max(1, bench::OptionValue(args, u"--turns", QStringLiteral("3")).toInt());
    const QString loadBefore = bench::LoadAverage();

    const Runs wire =
        RunTurns(boardsim, {QStringLiteral("--baud"), QString::number(bench::kBaud)}, turns);
    const Runs fast = RunTurns(boardsim, {}, 1);
    if (!wire.ok || !fast.ok) return 1;

    std::printf(
        "Program + verify, AT90S8515 example (4037 words, 512 EEPROM bytes): Mireth through the "
        "main window,\nand the same steps on the line by two clients without Mireth's code, "
        "against the same boardsim on a pseudo-terminal\n");
    std::printf("load average before: %s, after: %s\n", qPrintable(loadBefore),
                qPrintable(bench::LoadAverage()));
    std::printf("57600 baud modelled, %d turns (in the order run):\n", turns);
    ReportTurns(wire);
    std::printf("57600 baud modelled, each client's median turn:\n");
    Result median[kClients];
    for (int client = 0; client < kClients; ++client) {
        median[client] = MedianRun(wire.of[client]);
        Report(kClientNames[client], median[client], true);
    }
    std::printf("no modelled delay:\n");
    for (int client = 0; client < kClients; ++client)
        Report(kClientNames[client], fast.of[client].front(), false);
    const Result& mireth = median[kMireth];
    bench::ReportPtyHandover((mireth.wire() + mireth.prescribed) /
                             static_cast<double>(mireth.exchanges));

    const double ratio = mireth.ratio() / median[kQtClient].ratio();
    const double cpuShare = MedianCpuShare(wire.of[kMireth]);
    std::printf(
        "wall / (wire + pauses) at 57600 baud, median of %d turns: Mireth %.3f, minimal "
        "QSerialPort %.3f, system calls %.3f\n",
        turns, mireth.ratio(), median[kQtClient].ratio(), median[kBareClient].ratio());
    std::printf("target: Mireth / minimal QSerialPort client %.3f <= %.2f: %s\n", ratio,
                kTargetRatio, Verdict(ratio <= kTargetRatio));
    std::printf("target: Mireth's CPU %.1f %% of wall (median) <= %.0f %%: %s\n", 100 * cpuShare,
                100 * kTargetCpuShare, Verdict(cpuShare <= kTargetCpuShare));
    return 0;
}
