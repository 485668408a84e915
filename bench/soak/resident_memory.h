#pragma once

#include <QFile>

namespace bench {

// This process's resident memory (VmRSS) in kB, from /proc (Linux); -1 where that is not to be
// had.
inline long long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // Read whole: a /proc file has no size to tell its end by.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').at(0).toLongLong();
    return -1;
}

}  // namespace bench
