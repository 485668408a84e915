/*
 * Decides by actually opening the file; the handle is closed again on return.
 */
#include "image/file_exists.h"

#include <QFile>
#include <QFileInfo>

namespace image {

bool FileExists(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace image
