#include "common/settings_file_change.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <system_error>

#include "common/file_check.h"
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

// QSettings neither says when it cut a write short nor why it refused one: a write beside the
// copy of one byte more than the copy holds asks the system. A write cut short was cut where
// the disk or a file size limit refused the next byte, and that write is refused the same way.
// Empty when the folder had room for it.
QString RoomProblem(const QString& copy) {
    const QFileInfo info(copy);
    return FolderWriteReason(info.absolutePath(), info.size() + 1);
}

QString ReasonOfLostWrite(const QString& copy) {
    const QString why = RoomProblem(copy);
    return why.isEmpty() ? WriteErrorText() : why;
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

// The copy holds the change. Nothing else of it is compared: QSettings rewrites a hand-edited
// file in a form of its own (a value with control characters or commas written another way, a
// line it could not read left out), and room for the whole file (RoomProblem) is the proof that
// no part of it was cut.
bool HoldsChange(const QSettings& read, const QString& path, const std::optional<QString>& value) {
    return value ? read.value(path) == QVariant(*value) : !read.contains(path);
}

// A copy of `file` with the change made, read back under a new name: that name when it holds
// the change, else empty with `reason`. No copy is left behind on a failure.
QString ChangedCopy(const QString& file, const QString& path, const std::optional<QString>& value,
                    QString& reason) {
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
    if (!HoldsChange(QSettings(checked, QSettings::IniFormat), path, value)) {
        reason = ReasonOfLostWrite(checked);
        QFile::remove(checked);
        return {};
    }
    if (const QString why = RoomProblem(checked); !why.isEmpty()) {
        reason = why;
        QFile::remove(checked);
        return {};
    }
    return checked;
}

}  // namespace

// QSettings takes a write the disk cut short (or the commit lost) for done, and puts the cut
// file in place of the old one. So the change is made on a copy, the copy is read back under a
// new name, and only a copy that holds the change, written where there was room for all of it,
// replaces the file, by a rename: on any failure the old file stays as it was.
QString ChangeSettingsFile(const QString& file, const QString& path,
                           const std::optional<QString>& value) {
    const QString replaced = FileToReplace(file);
    QDir().mkpath(QFileInfo(replaced).absolutePath());

    QString reason;
    const QString checked = ChangedCopy(replaced, path, value, reason);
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
