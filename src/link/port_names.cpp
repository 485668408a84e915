#include "link/port_names.h"

#include <QtGlobal>

#include "common/settings.h"

namespace mireth::link {

bool IsPortNumber(int number) { return number >= kFirstPortNumber && number <= kLastPortNumber; }

QString PortDeviceName(const common::Core& core, int number) {
    const QString com = QStringLiteral("COM%1").arg(number);
#ifdef Q_OS_WIN
    return com;
#else
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(number - 1);
    const QString stored =
        common::ReadSetting(core, common::kPortsSection, com, fallback).trimmed();
    return stored.isEmpty() ? fallback : stored;
#endif
}

}  // namespace mireth::link
