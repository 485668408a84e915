#include "actions/com_port_stable_name.h"

#include <QDir>
#include <QFileInfo>

namespace actions {

QString StablePortName(const QString& systemLocation, const QString& folder) {
    const QString device = QFileInfo(systemLocation).canonicalFilePath();
    if (device.isEmpty()) return systemLocation;
    // Sorted, so that a device with more than one link is always offered under the same one.
    const QFileInfoList links = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links)
        if (link.isSymLink() && link.canonicalFilePath() == device) return link.absoluteFilePath();
    return systemLocation;
}

}  // namespace actions
