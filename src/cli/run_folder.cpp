#include "cli/run_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/file_check.h"

namespace cli {

namespace {

// Neither a folder that cannot be made nor QLockFile says why: a write into the folder asks.
common::Outcome Unwritable(const QString& what, const QString& folder, const QString& probed) {
    const QString reason = common::FolderWriteReason(probed);
    const QString message =
        what + folder + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
    return {.kind = common::OutcomeKind::SaveFailed,
            .message = message,
            .file = folder,
            .reason = reason};
}

}  // namespace

common::Outcome RunFolder::take(const QString& portFolderName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/cli/") + portFolderName;
    if (!QDir().mkpath(folder)) {
        // The reason lies with the deepest folder there is.
        QString there = folder;
        while (!QFileInfo(there).isDir() && there != QFileInfo(there).path())
            there = QFileInfo(there).path();
        return Unwritable(QStringLiteral("cannot make the folder "), folder, there);
    }
    path_ = QDir::cleanPath(folder) + u'/';
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral("port.lock"));
    // A lock left by a run that crashed is taken over.
    if (lock_->tryLock(0)) return {};
    if (lock_->error() != QLockFile::LockFailedError)
        return Unwritable(QStringLiteral("cannot make the lock file in "), folder, folder);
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
