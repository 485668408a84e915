// Seconds per chip of `mireth-cli production` for the AT90S2313 example against the same chip's
// plain `mireth-cli program`, in the same run, against one boardsim modelling 57600-baud wire
// time with a socket. A chip's seconds are those its report gives: for production the chip's
// line (its program, serial number, CRCs and log line, the watching of the socket excluded), for
// program the run's elapsedSeconds (the operation, the process start excluded); the plain
// program's whole process time is shown beside, and the CPU a run takes while it watches an
// empty socket.
//
// The two run in turns (three unless --turns says otherwise), each turn programming --chips
// chips (three) each way, the order of the two alternating from turn to turn; the median chip
// of all turns is reported and judged against the target.
//
//   bench_production [--turns N] [--chips N] [--boardsim PATH] [--cli PATH]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/bench_process.h"
#include "common/line_speed.h"

namespace {

constexpr double kTargetRatio = 1.05;
// Long enough for the run to look at the socket a few times and see it empty.
constexpr unsigned long kTakeOutMilliseconds = 1000;
// How long the first run watches an empty socket while its CPU time is measured.
constexpr unsigned long kIdleMilliseconds = 3000;

struct Setup {
    QString cli;
    QString pty;
    QString socketFolder;
    QString hex;
    QString eep;
    QProcessEnvironment environment;
};

// Seats `request` ("chip3 AT90S2313", "empty") in boardsim's socket, the file replaced whole.
bool Seat(const Setup& s, const QString& request) {
    const QString next = s.socketFolder + QStringLiteral("/socket.new");
    QFile file(next);
    if (!file.open(QIODevice::WriteOnly) || file.write(request.toUtf8() + '\n') < 0) return false;
    file.close();
    return std::rename(QFile::encodeName(next).constData(),
                       QFile::encodeName(s.socketFolder + QStringLiteral("/socket")).constData()) ==
           0;
}

QJsonObject JsonLine(const QByteArray& line) { return QJsonDocument::fromJson(line).object(); }

struct Plain {
    double seconds = 0;  // the report's elapsedSeconds
    double process = 0;  // the whole process, start to exit
};

// A plain program of a fresh chip; false when it did not pass.
bool RunProgram(const Setup& s, const QString& chip, Plain& result) {
    if (!Seat(s, chip + QStringLiteral(" AT90S2313"))) return false;
    QProcess cli;
    cli.setProcessEnvironment(s.environment);
    QElapsedTimer wall;
    wall.start();
    cli.start(s.cli,
              {QStringLiteral("program"), QStringLiteral("--port"), s.pty,
               QStringLiteral("--device"), QStringLiteral("AT90S2313"), QStringLiteral("--hex"),
               s.hex, QStringLiteral("--eep"), s.eep, QStringLiteral("--json")});
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0) return false;
    result.process = bench::Seconds(wall);
    result.seconds =
        JsonLine(cli.readAllStandardOutput())[QStringLiteral("elapsedSeconds")].toDouble();
    return Seat(s, QStringLiteral("empty"));
}

// One production run of `chips` fresh chips, seated one after another; their seconds. With
// `idleCpu`, the run first watches the empty socket for a while and the share of one CPU it took
// meanwhile goes there.
bool RunProduction(const Setup& s, int turn, int chips, std::vector<double>& seconds,
                   double* idleCpu) {
    QProcess cli;
    cli.setProcessEnvironment(s.environment);
    cli.start(s.cli, {QStringLiteral("production"), QStringLiteral("--port"), s.pty,
                      QStringLiteral("--device"), QStringLiteral("AT90S2313"),
                      QStringLiteral("--hex"), s.hex, QStringLiteral("--eep"), s.eep,
                      QStringLiteral("--serial"), QStringLiteral("0x10:2:1"),
                      QStringLiteral("--log"), s.socketFolder + QStringLiteral("/production.jsonl"),
                      QStringLiteral("--count"), QString::number(chips), QStringLiteral("--json")});
    if (!cli.waitForStarted(5000)) return false;
    if (idleCpu) {
        // The connection start is over well within the first second.
        QThread::msleep(kTakeOutMilliseconds);
        const double before = bench::ProcessCpuSeconds(cli.processId());
        QThread::msleep(kIdleMilliseconds);
        *idleCpu = (bench::ProcessCpuSeconds(cli.processId()) - before) /
                   (static_cast<double>(kIdleMilliseconds) / 1000.0);
    }
    QByteArray out;
    for (int chip = 0; chip < chips; ++chip) {
        if (!Seat(s, QStringLiteral("p%1-%2 AT90S2313").arg(turn).arg(chip))) return false;
        qsizetype end = -1;
        while ((end = out.indexOf('\n')) < 0) {
            if (!cli.waitForReadyRead(60000)) return false;
            out += cli.readAllStandardOutput();
        }
        const QJsonObject line = JsonLine(out.left(end));
        out.remove(0, end + 1);
        if (line[QStringLiteral("status")].toString() != QLatin1String("ok")) return false;
        seconds.push_back(line[QStringLiteral("elapsedSeconds")].toDouble());
        if (!Seat(s, QStringLiteral("empty"))) return false;
        QThread::msleep(kTakeOutMilliseconds);
    }
    return cli.waitForFinished(60000) && cli.exitCode() == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int turns =
        std::max(1, bench::OptionValue(args, u"--turns", QStringLiteral("3")).toInt());
    const int chips =
        std::max(1, bench::OptionValue(args, u"--chips", QStringLiteral("3")).toInt());
    QTemporaryDir dir;
    Setup s;
    s.cli = bench::OptionValue(args, u"--cli", QStringLiteral(MIRETH_BINARY_DIR "/bin/mireth-cli"));
    s.socketFolder = dir.filePath(QStringLiteral("socket"));
    s.hex = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s2313_blink.hex");
    s.eep = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s2313_blink.eep");
    s.environment = QProcessEnvironment::systemEnvironment();
    s.environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    s.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));

    QProcess board;
    s.pty = bench::StartBoard(board, bench::BoardsimProgram(args),
                              {QStringLiteral("--baud"), QString::number(bench::kBaud),
                               QStringLiteral("--socket"), s.socketFolder});
    if (s.pty.isEmpty()) return 1;

    std::vector<double> plainSeconds, plainProcess, productionSeconds;
    double idleCpu = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const auto plain = [&] {
            for (int chip = 0; chip < chips; ++chip) {
                Plain result;
                if (!RunProgram(s, QStringLiteral("c%1-%2").arg(turn).arg(chip), result))
                    return false;
                plainSeconds.push_back(result.seconds);
                plainProcess.push_back(result.process);
            }
            return true;
        };
        const auto production = [&] {
            return RunProduction(s, turn, chips, productionSeconds, turn == 0 ? &idleCpu : nullptr);
        };
        const bool ok = turn % 2 == 0 ? plain() && production() : production() && plain();
        if (!ok) {
            std::fprintf(stderr, "turn %d failed\n", turn + 1);
            board.terminate();
            board.waitForFinished(5000);
            return 1;
        }
    }
    board.terminate();
    board.waitForFinished(5000);

    const double plainMedian = Median(plainSeconds);
    const double productionMedian = Median(productionSeconds);
    const double ratio = productionMedian / plainMedian;
    std::printf("AT90S2313 example, boardsim at %d baud, %d turns of %d chips each way, load %s\n",
                bench::kBaud, turns, chips, qPrintable(bench::LoadAverage()));
    std::printf("  program     %.3f s per chip (median; whole process %.3f s)\n", plainMedian,
                Median(plainProcess));
    std::printf("  production  %.3f s per chip (median; watching the socket excluded)\n",
                productionMedian);
    std::printf("  ratio       %.3f (target <= %.2f): %s\n", ratio, kTargetRatio,
                ratio <= kTargetRatio ? "met" : "NOT met");
    std::printf("  watching an empty socket: %.1f %% of one CPU\n", 100 * idleCpu);
    return 0;
}
