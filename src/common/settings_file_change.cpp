#include "common/settings_file_change.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <system_error>

#include "common/file_write.h"

namespace common {

namespace {
QString WriteErrorText() { return QCoreApplication::translate("common", "書き込みエラー"); }

// Never the same name twice in a run: QSettings keeps what it read of a file by its name.
QString ScratchName(const QString& file) {
    static int next = 0;
    return file + QStringLiteral(".%1-%2").arg(QCoreApplication::applicationPid()).arg(++next);
}

// A copy of `file` as it is now (empty when there is none); the system's reason when it fails.
QString CopyToScratch(const QString& file, const QString& scratch) {
    QByteArray bytes;
    if (QFileInfo::exists(file)) {
        QFile old(file);
        if (!old.open(QIODevice::ReadOnly)) return ReasonOf(old);
        bytes = old.readAll();
    }
    QFile copy(scratch);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return ReasonOf(copy);
    if (!WriteAll(copy, bytes)) {
        const QString reason = ReasonOf(copy);
        copy.close();
        QFile::remove(scratch);
        return reason;
    }
    if (QFileInfo::exists(file)) copy.setPermissions(QFile::permissions(file));
    return {};
}

// Qt does not give the reason of a write it lost or refused: writing onto the copy asks the
// system again, with more than a settings file and its lock file take.
QString ReasonOfLostWrite(const QString& copy) {
    constexpr int kMoreThanASettingsFile = 64 * 1024;
    QFile probe(copy);
    if (probe.open(QIODevice::Append | QIODevice::Unbuffered) &&
        WriteAll(probe, QByteArray(kMoreThanASettingsFile, '\n')))
        return WriteErrorText();
    return ReasonOf(probe);
}

// Later than `file` as it is now, so that QSettings reads the new file afresh even when it has
// the old one's size and was written within the same millisecond.
void MakeNewer(const QString& checked, const QString& file) {
    const QDateTime old = QFileInfo(file).lastModified();
    if (!old.isValid() || QFileInfo(checked).lastModified() > old) return;
    QFile newer(checked);
    if (newer.open(QIODevice::ReadWrite))
        newer.setFileTime(old.addMSecs(1), QFileDevice::FileModificationTime);
}

// The file a rename must replace: a link's target, so that the link stays a link.
QString FileToReplace(const QString& file) {
    const QFileInfo info(file);
    if (!info.isSymLink()) return file;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// `value` absent removes the key.
void Apply(QSettings& settings, const QString& path, const std::optional<QString>& value) {
    if (value)
        settings.setValue(path, *value);
    else
        settings.remove(path);
}

QVariantMap KeysOf(const QSettings& settings) {
    QVariantMap keys;
    for (const QString& key : settings.allKeys()) keys.insert(key, settings.value(key));
    return keys;
}

// The copy holds the change and every other key as it was: a write the disk cut short loses
// the keys after the cut or ends a value early. A key QSettings spells anew when it rewrites a
// hand-edited file (one outside any section) is not held against it.
bool HoldsChange(const QVariantMap& read, const QVariantMap& expected, const QString& path) {
    if (read.size() < expected.size() || read.value(path) != expected.value(path)) return false;
    for (auto key = expected.cbegin(); key != expected.cend(); ++key)
        if (read.contains(key.key()) && read.value(key.key()) != key.value()) return false;
    return true;
}

// A copy of `file` with the change made, read back under a new name: that name when it holds
// the change into `expected`, else empty with `reason`. No copy is left behind on a failure.
QString ChangedCopy(const QString& file, const QString& path, const std::optional<QString>& value,
                    const QVariantMap& expected, QString& reason) {
    const QString scratch = ScratchName(file);
    reason = CopyToScratch(file, scratch);
    if (!reason.isEmpty()) return {};
    {
        QSettings changed(scratch, QSettings::IniFormat);
        Apply(changed, path, value);
        changed.sync();
        // A line it could not read is a format error, not a failed write.
        if (changed.status() == QSettings::AccessError) {
            reason = ReasonOfLostWrite(scratch);
            QFile::remove(scratch);
            return {};
        }
    }
    const QString checked = ScratchName(file);
    if (!QFile::rename(scratch, checked)) {
        reason = WriteErrorText();
        QFile::remove(scratch);
        return {};
    }
    if (!HoldsChange(KeysOf(QSettings(checked, QSettings::IniFormat)), expected, path)) {
        reason = ReasonOfLostWrite(checked);
        QFile::remove(checked);
        return {};
    }
    return checked;
}

}  // namespace

// QSettings takes a write the disk cut short (or the commit lost) for done, and puts the cut
// file in place of the old one. So the change is made on a copy, the copy is read back under a
// new name, and only a copy that holds every key replaces the file, by a rename: on any
// failure the old file stays as it was.
QString ChangeSettingsFile(const QString& file, const QString& path,
                           const std::optional<QString>& value) {
    QVariantMap expected = KeysOf(QSettings(file, QSettings::IniFormat));
    if (value)
        expected.insert(path, *value);
    else
        expected.remove(path);
    const QString replaced = FileToReplace(file);
    QDir().mkpath(QFileInfo(replaced).absolutePath());

    QString reason;
    const QString checked = ChangedCopy(replaced, path, value, expected, reason);
    if (checked.isEmpty()) return reason;
    MakeNewer(checked, replaced);
    std::error_code error;
    std::filesystem::rename(QFileInfo(checked).filesystemFilePath(),
                            QFileInfo(replaced).filesystemFilePath(), error);
    if (error) {
        QFile::remove(checked);
        return QString::fromStdString(error.message());
    }
    return {};
}

}  // namespace common
