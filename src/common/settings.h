#pragma once

#include <QString>

// The per-user settings store: INI file, organisation and application "MirethV6", sections
// "Settings", "Settings6" and "Ports". All values are text.
namespace app {

inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kUpdateSection = QStringLiteral("Settings6");
inline const QString kPortsSection = QStringLiteral("Ports");

QString SettingsFilePath();
QString ReadSetting(const QString& section, const QString& key, const QString& fallback);
void WriteSetting(const QString& section, const QString& key, const QString& value);
// A value that is absent, empty or not a number gives `fallback`.
double ReadNumberSetting(const QString& section, const QString& key, double fallback);

}  // namespace app
