#include "common/file_write.h"

namespace common {

bool WriteAll(QFileDevice& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes = bytes.sliced(written);
    }
    return file.flush();
}

QString ReasonOf(const QFileDevice& file) {
    return file.errorString().isEmpty() ? QStringLiteral("Unknown error") : file.errorString();
}

}  // namespace common
