#include "common/settings.h"

#include <QSettings>
#include <cmath>
#include <memory>

#include "common/state.h"

namespace app {

namespace {
std::unique_ptr<QSettings> open() {
    const QString file = state().services.SettingsFile;
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("MirethV6"), QStringLiteral("MirethV6"));
}

QString keyPath(const QString& section, const QString& key) { return section + u'/' + key; }
}  // namespace

QString SettingsFilePath() { return open()->fileName(); }

QString ReadSetting(const QString& section, const QString& key, const QString& fallback) {
    const QVariant v = open()->value(keyPath(section, key));
    return v.isValid() ? v.toString() : fallback;
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
    const auto settings = open();
    settings->setValue(keyPath(section, key), value);
    settings->sync();
}

double ReadNumberSetting(const QString& section, const QString& key, double fallback) {
    bool ok = false;
    const double value = ReadSetting(section, key, QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace app
