#include "link/device_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace mireth::link {

namespace {

// The one folder both front ends see, however they were started (a session's runtime folder is
// not set for every process).
QString LockFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

QString DeviceLockName(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(device).constData(), &status) == 0 && S_ISCHR(status.st_mode))
        return QStringLiteral("MirethV6-device-%1.lock")
            .arg(static_cast<qulonglong>(status.st_rdev), 0, 16);
#endif
    const QString canonical = QFileInfo(device).canonicalFilePath();
    QString name = canonical.isEmpty() ? device : canonical;
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-') c = u'_';
    return QStringLiteral("MirethV6-port-") + name + QStringLiteral(".lock");
}

bool DeviceLock::take(const QString& device, QString& error) {
    auto lock = std::make_unique<QLockFile>(QDir(LockFolder()).filePath(DeviceLockName(device)));
    // Only a live holder counts, whatever the lock's age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    if (lock->error() == QLockFile::LockFailedError && pid == QCoreApplication::applicationPid())
        return true;
    error = lock->error() == QLockFile::LockFailedError
                ? QStringLiteral("in use by Mireth, process %1").arg(pid)
                : QStringLiteral("cannot make the lock file in ") + LockFolder();
    return false;
}

}  // namespace mireth::link
