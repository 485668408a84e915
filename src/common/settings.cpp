#include "common/settings.h"

#include <QSettings>
#include <cmath>
#include <memory>

#include "common/file_check.h"
#include "common/trace.h"

namespace common {

namespace {
std::unique_ptr<QSettings> open(const Core& core) {
    const QString file = core.services.SettingsFile;
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("MirethV6"), QStringLiteral("MirethV6"));
}

QString keyPath(const QString& section, const QString& key) { return section + u'/' + key; }

// A settings file that cannot be written is said, with what the folder says of it, rather than
// surfacing later as a setting that reads back wrong.
void SyncOrSay(Core& core, QSettings& settings) {
    settings.sync();
    if (settings.status() != QSettings::AccessError) return;
    const QString problem = OutputFileProblem(settings.fileName());
    TraceLine(core, views::Panel::Message,
              CannotWriteText(settings.fileName(),
                              problem.isEmpty()
                                  ? QCoreApplication::translate("common", "書き込みエラー")
                                  : problem));
}
}  // namespace

QString ReadSetting(const Core& core, const QString& section, const QString& key,
                    const QString& fallback) {
    const QVariant v = open(core)->value(keyPath(section, key));
    return v.isValid() ? v.toString() : fallback;
}

void WriteSetting(Core& core, const QString& section, const QString& key, const QString& value) {
    const auto settings = open(core);
    settings->setValue(keyPath(section, key), value);
    SyncOrSay(core, *settings);
}

bool HasSetting(const Core& core, const QString& section, const QString& key) {
    return open(core)->contains(keyPath(section, key));
}

void RemoveSetting(Core& core, const QString& section, const QString& key) {
    const auto settings = open(core);
    settings->remove(keyPath(section, key));
    SyncOrSay(core, *settings);
}

double ReadNumberSetting(const Core& core, const QString& section, const QString& key,
                         double fallback) {
    bool ok = false;
    const double value = ReadSetting(core, section, key, QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace common
