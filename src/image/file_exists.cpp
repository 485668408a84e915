#include "image/file_exists.h"

#include <QFile>

#include "common/file_check.h"

namespace image {

bool FileExists(const QString& path) {
    // Checked before the open, which would wait on a FIFO for a writer.
    if (!common::InputFileProblem(path).isEmpty()) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace image
