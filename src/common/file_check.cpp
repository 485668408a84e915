#include "common/file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "common/file_write.h"
#include "common/translated.h"

namespace common {

namespace {

// A file that can be made in the folder is the one proof that the folder takes files.
QString FolderProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return QCoreApplication::translate("common", "フォルダ %1 がありません").arg(folder);
    if (!info.isDir())
        return QCoreApplication::translate("common", "%1 はフォルダではありません").arg(folder);
    if (const QString why = FolderWriteReason(folder); !why.isEmpty())
        return QCoreApplication::translate("common", "フォルダ %1 に書き込めません : %2")
            .arg(folder, why);
    return {};
}

}  // namespace

QString FolderWriteReason(const QString& folder, qint64 bytes) {
    // A full disk still makes the file; it is the bytes written that it refuses.
    QTemporaryFile made(QDir(folder).filePath(QStringLiteral(".mireth-XXXXXX")));
    if (!made.open()) return ReasonOf(made);
    // Unbuffered, so that the write the system refuses is the one that says why.
    QFile probe(made.fileName());
    if (probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        WriteAll(probe, QByteArray(bytes, '\n')))
        return {};
    return ReasonOf(probe);
}

QString InputFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return Translated("common", kNoSuchFile);
    if (info.isDir()) return Translated("common", kIsFolder);
    if (!info.isFile()) return Translated("common", kNotRegularFile);
    if (!info.isReadable()) return Translated("common", kNotReadable);
    return {};
}

QString OutputFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return Translated("common", kIsFolder);
    if (IsSpecialFile(path)) return Translated("common", kNotRegularFile);
    if (info.exists() && !info.isWritable()) return Translated("common", kNotWritable);
    return FolderProblem(info.absolutePath());
}

bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

}  // namespace common
