#include "cli/production_counter.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <functional>

#include "common/file_write.h"

namespace cli {

namespace {

// Other runs hold the lock only while they read and replace the file.
constexpr int kLockWaitMilliseconds = 10000;

// The number in the file: nothing and `error` when the file cannot be read or holds anything
// else than one decimal number; `absent` when there is no file.
std::optional<std::uint64_t> ReadNumber(const QString& path, bool& absent, QString& error) {
    QFile file(path);
    absent = !file.exists();
    if (absent) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    const QByteArray text = file.read(64).trimmed();
    bool digits = !text.isEmpty() && file.atEnd();
    for (const char c : text) digits = digits && c >= '0' && c <= '9';
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    if (digits && ok) return number;
    error = path + QStringLiteral(": not a counter file (it must hold one decimal number)");
    return std::nullopt;
}

// Replaced whole: a run that stops half way leaves the old number, never a broken file.
bool WriteNumber(const QString& path, std::uint64_t number, QString& error) {
    // A rename would replace a file its owner made read-only.
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable()) {
        error = path + QStringLiteral(": the counter file is not writable");
        return false;
    }
    QSaveFile file(path);
    const QByteArray text = QByteArray::number(static_cast<qulonglong>(number)) + "\r\n";
    if (file.open(QIODevice::WriteOnly) && common::WriteAll(file, text) && file.commit())
        return true;
    error = path + QStringLiteral(": ") + common::ReasonOf(file);
    return false;
}

// Runs `work` holding the counter's lock; false with `error` when the lock cannot be had.
bool Locked(const QString& path, QString& error, const std::function<bool()>& work) {
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMilliseconds)) {
        error = path + (lock.error() == QLockFile::LockFailedError
                            ? QStringLiteral(": another run holds the counter's lock")
                            : QStringLiteral(": cannot make the counter's lock file"));
        return false;
    }
    return work();
}

QString RunOut(const QString& path, std::uint64_t next, std::uint64_t maximum) {
    return path + QStringLiteral(": the serial numbers have run out (next %1, largest %2)")
                      .arg(next)
                      .arg(maximum);
}

}  // namespace

ProductionCounter::ProductionCounter(const QString& file) : file_(file) {}

QString ProductionCounter::check(std::uint64_t maximum) const {
    QString error;
    Locked(file_, error, [&] {
        bool absent = false;
        const std::optional<std::uint64_t> number = ReadNumber(file_, absent, error);
        if (absent) return true;
        if (number && *number > maximum) {
            error = RunOut(file_, *number, maximum);
            return false;
        }
        return number && WriteNumber(file_, *number, error);
    });
    return error;
}

std::optional<std::uint64_t> ProductionCounter::claim(std::uint64_t first, std::uint64_t step,
                                                      std::uint64_t maximum, QString& error) const {
    std::optional<std::uint64_t> claimed;
    Locked(file_, error, [&] {
        bool absent = false;
        const std::optional<std::uint64_t> number = ReadNumber(file_, absent, error);
        if (!absent && !number) return false;
        const std::uint64_t next = absent ? first : *number;
        if (next > maximum) {
            error = RunOut(file_, next, maximum);
            return false;
        }
        if (next > UINT64_MAX - step || !WriteNumber(file_, next + step, error)) {
            if (error.isEmpty()) error = file_ + QStringLiteral(": the counter cannot go on");
            return false;
        }
        claimed = next;
        return true;
    });
    return claimed;
}

}  // namespace cli
