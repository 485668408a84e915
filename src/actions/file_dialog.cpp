#include "actions/file_dialog.h"

#include <QCoreApplication>
#include <QStringList>

#include "actions/file_commands.h"
#include "common/settings.h"
#include "views/prompts.h"

namespace actions {

namespace {

// "Hex File|*.hex;*.rom|All Files|*.*|" -> "Hex File (*.hex *.rom);;All Files (*)"
QString QtFilter(const char* filter) {
    const QStringList parts = QString::fromUtf8(filter).split(u'|', Qt::SkipEmptyParts);
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
        entries << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace

QString AskFileName(Core& core, const DialogSpec& spec) {
    if (!spec.keepName) core.FileDialogName = QString::fromUtf8(spec.fileName);
    views::FileDialogSetup setup;
    setup.save = spec.save;
    setup.title = QCoreApplication::translate("actions", spec.title);
    setup.filter = QtFilter(spec.filter);
    setup.folder = common::ReadSetting(core, common::kSettingsSection,
                                       QString::fromLatin1(spec.settingsKey), {});
    setup.fileName = core.FileDialogName;
    // The save commands ask about an existing file themselves.
    setup.confirmOverwrite = false;
    const QString chosen = core.services.views.prompts->chooseFile(setup);
    if (!chosen.isEmpty()) core.FileDialogName = chosen;
    return chosen;
}

void RememberFolder(Core& core, const char* key, const QString& path) {
    common::WriteSetting(core, common::kSettingsSection, QString::fromLatin1(key), FolderOf(path));
}

}  // namespace actions
