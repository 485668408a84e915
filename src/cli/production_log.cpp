#include "cli/production_log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include "cli/production_crc.h"
#include "common/file_write.h"

namespace cli {

namespace {

constexpr int kLockWaitMilliseconds = 10000;

QJsonValue TextOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonValue CrcOrNull(std::optional<std::uint32_t> crc) {
    if (!crc) return {};
    return Crc32Text(*crc);
}

// The file opened for appending under its lock; false with `error`.
bool OpenLocked(const QString& path, QLockFile& lock, QFile& file, QString& error) {
    if (!lock.tryLock(kLockWaitMilliseconds)) {
        error = path + (lock.error() == QLockFile::LockFailedError
                            ? QStringLiteral(": another run holds the log's lock")
                            : QStringLiteral(": cannot make the log's lock file"));
        return false;
    }
    // Unbuffered: the line goes to the file in the one write below, not in pieces at flush.
    if (file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) return true;
    error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

// Whether the file ends in a line end (or is empty): a line cut off by a crash before this run
// must not run into the next one.
bool EndsWithLineEnd(QFile& file) {
    const qint64 size = file.size();
    if (size == 0) return true;
    char last = 0;
    return file.seek(size - 1) && file.read(&last, 1) == 1 && last == '\n';
}

}  // namespace

QByteArray ProductionLogLine(const ProductionRecord& r) {
    const QJsonObject o{
        {"time",
         r.time.isValid() ? QJsonValue(r.time.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue()},
        {"port", TextOrNull(r.port)},
        {"firmwareVersion", r.firmwareVersion > 0 ? QJsonValue(r.firmwareVersion) : QJsonValue()},
        {"signature", TextOrNull(r.signature)},
        {"chip", TextOrNull(r.chip)},
        {"serial", r.serial ? QJsonValue(static_cast<qint64>(*r.serial)) : QJsonValue()},
        {"flashCrc32", CrcOrNull(r.flashCrc32)},
        {"eepromCrc32", CrcOrNull(r.eepromCrc32)},
        {"status", TextOrNull(r.status)},
        {"stoppedAt", TextOrNull(r.stoppedAt)},
        {"seconds", r.seconds}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

ProductionLog::ProductionLog(const QString& file) : file_(file) {}

QString ProductionLog::check() const {
    QLockFile lock(file_ + QStringLiteral(".lock"));
    QFile file(file_);
    QString error;
    OpenLocked(file_, lock, file, error);
    return error;
}

bool ProductionLog::append(const ProductionRecord& record, QString& error) const {
    QLockFile lock(file_ + QStringLiteral(".lock"));
    QFile file(file_);
    if (!OpenLocked(file_, lock, file, error)) return false;
    const qint64 before = file.size();
    QByteArray line = ProductionLogLine(record);
    if (!EndsWithLineEnd(file)) line.prepend('\n');
    if (common::WriteAll(file, line)) return true;
    error = file_ + QStringLiteral(": ") + common::ReasonOf(file);
    file.resize(before);  // no half line left behind for a reader to trip over
    return false;
}

}  // namespace cli
