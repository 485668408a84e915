#include "common/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cmath>
#include <memory>
#include <optional>

#include "common/file_check.h"
#include "common/settings_file_change.h"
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

// A settings file that cannot be written is said, with the reason, rather than surfacing later
// as a setting that reads back wrong; the text said is given back.
QString Say(Core& core, const QString& file, const QString& reason) {
    const QString text = CannotWriteText(file, reason);
    TraceLine(core, views::Panel::Message, text);
    return text;
}

// A settings file that cannot be written keeps what it held, and is said with the reason.
QString Change(Core& core, const QString& path, const std::optional<QString>& value) {
    const QString file = open(core)->fileName();
    // The folder of a first start is made, as QSettings makes it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (const QString problem = OutputFileProblem(file); !problem.isEmpty())
        return Say(core, file, problem);
    const QString reason = ChangeSettingsFile(file, path, value);
    return reason.isEmpty() ? QString() : Say(core, file, reason);
}
}  // namespace

QString ReadSetting(const Core& core, const QString& section, const QString& key,
                    const QString& fallback) {
    const QVariant v = open(core)->value(keyPath(section, key));
    return v.isValid() ? v.toString() : fallback;
}

QString WriteSetting(Core& core, const QString& section, const QString& key, const QString& value) {
    return Change(core, keyPath(section, key), value);
}

bool HasSetting(const Core& core, const QString& section, const QString& key) {
    return open(core)->contains(keyPath(section, key));
}

QString RemoveSetting(Core& core, const QString& section, const QString& key) {
    return Change(core, keyPath(section, key), std::nullopt);
}

double ReadNumberSetting(const Core& core, const QString& section, const QString& key,
                         double fallback) {
    bool ok = false;
    const double value = ReadSetting(core, section, key, QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

}  // namespace common
