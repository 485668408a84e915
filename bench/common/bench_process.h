#pragma once

// What the benchmarks share (POSIX): CPU time and boardsim on a pseudo-terminal.

#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace bench {

// The value that follows `name` among the command line's `args`, or `fallback`.
inline QString OptionValue(const QStringList& args, QStringView name, const QString& fallback) {
    const qsizetype at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// The boardsim to run: `--boardsim PATH`, or the one built beside the benchmark.
inline QString BoardsimProgram(const QStringList& args) {
    return OptionValue(args, u"--boardsim", QStringLiteral(MIRETH_BINARY_DIR "/bin/boardsim"));
}

// Seconds since `timer` was started.
inline double Seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// User and system CPU seconds of this process (RUSAGE_SELF) or of its ended, waited-for
// children (RUSAGE_CHILDREN).
inline double CpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// User and system CPU seconds of another running process, from /proc (Linux); 0 where that is
// not to be had.
inline double ProcessCpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    // The fields after the command name, which is in parentheses and may hold spaces: utime and
    // stime are the 12th and 13th of them.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The machine's load averages over 1, 5 and 15 minutes, from /proc (Linux); "unknown" where
// that is not to be had.
inline QString LoadAverage() {
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (!loadavg.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    const QList<QByteArray> fields = loadavg.readAll().split(' ');
    if (fields.size() < 3) return QStringLiteral("unknown");
    return QString::fromLatin1(fields[0] + ' ' + fields[1] + ' ' + fields[2]);
}

// Starts boardsim and returns the pseudo-terminal it printed; empty, after saying so on stderr,
// on failure.
inline QString StartBoard(QProcess& board, const QString& program, const QStringList& arguments) {
    board.setProgram(program);
    board.setArguments(arguments);
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.start();
    QByteArray seen;
    while (board.waitForStarted(5000) && board.waitForReadyRead(5000)) {
        seen += board.readAllStandardOutput();
        for (const QByteArray& line : seen.split('\n'))
            if (line.trimmed().startsWith("/dev/")) return QString::fromLocal8Bit(line.trimmed());
    }
    std::fprintf(stderr, "boardsim did not start: %s\n", qPrintable(program));
    return {};
}

}  // namespace bench
