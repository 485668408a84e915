#pragma once

// What the benchmarks share (POSIX): CPU time and boardsim on a pseudo-terminal.

#include <sys/resource.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace bench {

// User and system CPU seconds of this process (RUSAGE_SELF) or of its ended, waited-for
// children (RUSAGE_CHILDREN).
inline double CpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Starts boardsim and returns the pseudo-terminal it printed; empty on failure.
inline QString StartBoard(QProcess& board, const QString& program, const QStringList& arguments) {
    board.setProgram(program);
    board.setArguments(arguments);
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.start();
    if (!board.waitForStarted(5000)) return {};
    QByteArray seen;
    while (board.waitForReadyRead(5000)) {
        seen += board.readAllStandardOutput();
        for (const QByteArray& line : seen.split('\n'))
            if (line.trimmed().startsWith("/dev/")) return QString::fromLocal8Bit(line.trimmed());
    }
    return {};
}

}  // namespace bench
