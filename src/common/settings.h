#pragma once

#include <QString>

#include "common/core.h"

// The per-user settings store: INI file, organisation and application "MirethV6", sections
// "Settings", "Settings6" and "Ports". All values are text.
namespace common {

inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kUpdateSection = QStringLiteral("Settings6");
inline const QString kPortsSection = QStringLiteral("Ports");

QString ReadSetting(const Core& core, const QString& section, const QString& key,
                    const QString& fallback);
// A file that cannot be written is said in status panel 1 and the trace log, with the reason,
// and keeps what it held. Gives back the text said; empty when the value was written.
QString WriteSetting(Core& core, const QString& section, const QString& key, const QString& value);
// Whether the key is there at all, an empty value included.
bool HasSetting(const Core& core, const QString& section, const QString& key);
// As WriteSetting.
QString RemoveSetting(Core& core, const QString& section, const QString& key);
// A value that is absent, empty or not a number gives `fallback`.
double ReadNumberSetting(const Core& core, const QString& section, const QString& key,
                         double fallback);

}  // namespace common
