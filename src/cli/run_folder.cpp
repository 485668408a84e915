#include "cli/run_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/file_check.h"

namespace cli {

namespace {

common::Outcome Unwritable(const QString& what, const QString& folder, const QString& reason) {
    const QString message =
        what + folder + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    return {.kind = common::OutcomeKind::SaveFailed,
            .message = message,
            .file = folder,
            .reason = reason};
}

// Neither a folder that cannot be made nor QLockFile says why. It lies with the deepest part of
// the path there is: something that is no folder, or a folder that takes no file.
QString WhyNoFileIn(const QString& folder) {
    QString there = folder;
    while (!QFileInfo::exists(there) && there != QFileInfo(there).path())
        there = QFileInfo(there).path();
    if (!QFileInfo(there).isDir()) return there + QStringLiteral(" is not a folder");
    return common::FolderWriteReason(there);
}

}  // namespace

common::Outcome RunFolder::take(const QString& portFolderName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/cli/") + portFolderName;
    if (!QDir().mkpath(folder))
        return Unwritable(QStringLiteral("cannot make the folder "), folder, WhyNoFileIn(folder));
    path_ = QDir::cleanPath(folder) + u'/';
    const QString lockFile = path_ + QStringLiteral("port.lock");
    const QString noLock = QStringLiteral("cannot make the lock file in ");
    // A folder there would read as a lock held by nobody.
    if (QFileInfo::exists(lockFile) && !QFileInfo(lockFile).isFile())
        return Unwritable(noLock, folder, lockFile + QStringLiteral(" is not a regular file"));
    lock_ = std::make_unique<QLockFile>(lockFile);
    // A lock left by a run that crashed is taken over.
    if (lock_->tryLock(0)) return {};
    if (lock_->error() != QLockFile::LockFailedError)
        return Unwritable(noLock, folder, WhyNoFileIn(folder));
    qint64 pid = 0;
    QString host;
    QString app;
    lock_->getLockInfo(&pid, &host, &app);
    const QString busy =
        QStringLiteral("another mireth-cli (process %1) is using this port").arg(pid);
    return {.kind = common::OutcomeKind::PortUnusable, .message = busy, .reason = busy};
}

QString RunFolder::settingsFile() const { return path_ + QStringLiteral("MirethV6.ini"); }

}  // namespace cli
