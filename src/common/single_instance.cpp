#include "common/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace common {

std::unique_ptr<QLockFile> TakeInstanceLock() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("MirethV6.lock")));
    // Only a live owner counts: a lock left by a crashed copy is stale whatever its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

}  // namespace common
