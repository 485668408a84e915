#include "common/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>

#include "common/file_check.h"
#include "common/file_write.h"

namespace common {

QByteArray EncodeSystemText(const QString& text) {
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

WriteResult AppendSystemText(const QString& path, const QString& text) {
    // A FIFO would hold the open until a reader comes.
    if (IsSpecialFile(path)) return {kNotRegularFile};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return {ReasonOf(file)};
    if (!WriteAll(file, EncodeSystemText(text))) return {ReasonOf(file)};
    return {};
}

WriteResult SaveSystemText(const QString& path, const QString& text) {
    // The commit would put a regular file where a device or FIFO was.
    if (IsSpecialFile(path)) return {kNotRegularFile};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {ReasonOf(file)};
    if (!WriteAll(file, EncodeSystemText(text))) {
        const QString reason = ReasonOf(file);
        file.cancelWriting();
        return {reason};
    }
    if (!file.commit()) return {ReasonOf(file)};
    return {};
}

}  // namespace common
