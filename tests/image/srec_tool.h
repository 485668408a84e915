#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The srec_cat tool of srecord as an independent Intel HEX reader. Its checksum checking is on
// unless asked otherwise, so a file with a bad record makes it fail.
inline bool SrecCatInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("srec_cat")).isEmpty();
}

// The file's bytes at addresses 0 .. size-1, gaps 0xFF; empty when srec_cat refused the file.
inline QByteArray SrecCatBinary(const QString& hexFile, int size, QString* errors = nullptr) {
    QProcess process;
    const QString range[] = {QStringLiteral("0"), QString::number(size)};
    process.start(QStringLiteral("srec_cat"),
                  {hexFile, QStringLiteral("-Intel"), QStringLiteral("-fill"),
                   QStringLiteral("0xFF"), range[0], range[1], QStringLiteral("-crop"), range[0],
                   range[1], QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("-Binary")});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return process.readAllStandardOutput();
}

// Runs srec_cat with `arguments`; true when it succeeded.
inline bool SrecCat(const QStringList& arguments, QString* errors = nullptr) {
    QProcess process;
    process.start(QStringLiteral("srec_cat"), arguments);
    const bool ok = process.waitForFinished(30000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok && errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return ok;
}
