#pragma once

#include <QString>

// Names of serial devices that survive replugging: a USB adapter's /dev/ttyUSBn number follows
// the order of plugging, while the system's link under /dev/serial/by-id names the adapter by its
// maker, model and serial number.
namespace actions {

inline const QString kStableNameFolder = QStringLiteral("/dev/serial/by-id");

// The link in `folder` that leads to the device at `systemLocation`; `systemLocation` itself when
// no link there does.
QString StablePortName(const QString& systemLocation, const QString& folder = kStableNameFolder);

}  // namespace actions
