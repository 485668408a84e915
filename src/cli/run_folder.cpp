#include "cli/run_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace cli {

bool RunFolder::take(const QString& portFolderName, QString& error) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/cli/") + portFolderName;
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make the folder ") + folder;
        return false;
    }
    path_ = QDir::cleanPath(folder) + u'/';
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral("port.lock"));
    // A lock left by a run that crashed is taken over.
    if (lock_->tryLock(0)) return true;
    if (lock_->error() != QLockFile::LockFailedError) {
        error = QStringLiteral("cannot make the lock file in ") + folder;
        return false;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    lock_->getLockInfo(&pid, &host, &app);
    error = QStringLiteral("another mireth-cli (process %1) is using this port").arg(pid);
    return false;
}

QString RunFolder::settingsFile() const { return path_ + QStringLiteral("MirethV6.ini"); }

}  // namespace cli
