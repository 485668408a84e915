#include "common/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>

#include "common/file_check.h"

namespace common {

namespace {

// A short count is a failure too: a full disk takes part of the bytes and refuses the rest.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush();
}

QString ReasonOf(const QFileDevice& file) {
    return file.errorString().isEmpty() ? QStringLiteral("Unknown error") : file.errorString();
}

}  // namespace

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
