#include "common/file_check.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace app {

namespace {

// A file that can be made in the folder is the one proof that the folder takes files.
QString FolderProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("フォルダ ") + folder + QStringLiteral(" がありません");
    if (!info.isDir()) return folder + QStringLiteral(" はフォルダではありません");
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".mireth-XXXXXX")));
    if (!probe.open())
        return QStringLiteral("フォルダ ") + folder + QStringLiteral(" に書き込めません : ") +
               probe.errorString();
    return {};
}

}  // namespace

QString InputFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return kNoSuchFile;
    if (info.isDir()) return kIsFolder;
    if (!info.isFile()) return kNotRegularFile;
    if (!info.isReadable()) return kNotReadable;
    return {};
}

QString OutputFileProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return kIsFolder;
    if (IsSpecialFile(path)) return kNotRegularFile;
    if (info.exists() && !info.isWritable()) return kNotWritable;
    return FolderProblem(info.absolutePath());
}

bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

}  // namespace app
