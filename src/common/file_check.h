#pragma once

#include <QString>

// What a path is, found without opening it: opening a FIFO waits until a writer comes, and a
// device can be read for ever, so inputs and outputs are checked first.
namespace app {

inline const QString kNoSuchFile = QStringLiteral("ファイルがありません");
inline const QString kIsFolder = QStringLiteral("フォルダです");
inline const QString kNotRegularFile =
    QStringLiteral("通常のファイルではありません (パイプ、FIFO、デバイスなど)");
inline const QString kNotReadable = QStringLiteral("読み取りが許可されていません");
inline const QString kNotWritable = QStringLiteral("書き込みが許可されていません");

// Why `path` cannot be read as an input file; empty when it is a regular file that may be read.
QString InputFileProblem(const QString& path);
// Why `path` cannot be saved: an existing folder or non-regular file, a file or folder that
// cannot be written (with the system's reason); empty when a save may go ahead.
QString OutputFileProblem(const QString& path);
// True when `path` names something that exists but is not a regular file (a folder, FIFO,
// device): a save must never replace it.
bool IsSpecialFile(const QString& path);

}  // namespace app
