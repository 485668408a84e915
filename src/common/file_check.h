#pragma once

#include <QCoreApplication>
#include <QString>

// The texts are translated where they are given out.
// What a path is, found without opening it: opening a FIFO waits until a writer comes, and a
// device can be read for ever, so inputs and outputs are checked first.
namespace common {

inline const QString kNoSuchFile = QStringLiteral(QT_TRANSLATE_NOOP("common", "ファイルがありません"));
inline const QString kIsFolder = QStringLiteral(QT_TRANSLATE_NOOP("common", "フォルダです"));
inline const QString kNotRegularFile =
    QStringLiteral(QT_TRANSLATE_NOOP("common", "通常のファイルではありません (パイプ、FIFO、デバイスなど)"));
inline const QString kNotReadable = QStringLiteral(QT_TRANSLATE_NOOP("common", "読み取りが許可されていません"));
inline const QString kNotWritable = QStringLiteral(QT_TRANSLATE_NOOP("common", "書き込みが許可されていません"));

// Why `path` cannot be read as an input file; empty when it is a regular file that may be read.
QString InputFileProblem(const QString& path);
// Why `path` cannot be saved: an existing folder or non-regular file, a file or folder that
// cannot be written (with the system's reason); empty when a save may go ahead.
QString OutputFileProblem(const QString& path);
// What the system says when a file of `bytes` is made and written in `folder` (a full disk, a
// read-only one); empty when it can be.
QString FolderWriteReason(const QString& folder, qint64 bytes = 1);
// True when `path` names something that exists but is not a regular file (a folder, FIFO,
// device): a save must never replace it.
bool IsSpecialFile(const QString& path);

}  // namespace common
