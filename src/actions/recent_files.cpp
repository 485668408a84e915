#include "actions/recent_files.h"

#include "actions/file_commands.h"
#include "common/messages.h"
#include "common/settings.h"
#include "image/dumps.h"
#include "image/file_exists.h"

namespace actions {

namespace {

const QString kRecentKey = QStringLiteral("RecentFile%1");

void StoreRecentFiles(Core& core, const QStringList& files) {
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString key = kRecentKey.arg(i + 1);
        if (i < files.size())
            common::WriteSetting(core, common::kSettingsSection, key, files[i]);
        else
            common::RemoveSetting(core, common::kSettingsSection, key);
    }
}

}  // namespace

void OpenFile(Core& core, const QString& path) {
    core.FileDialogName = path;
    if (IsDataFileName(path)) {
        core.images.DataFileName = path;
        LoadDataFile(core);
        image::WriteEepromDump(core);
        image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
        return;
    }
    // The open command's own steps, with this name in place of the dialog's answer.
    OpenNamedFile(core, path);
}

QStringList RecentFiles(Core& core) {
    QStringList files;
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file =
            common::ReadSetting(core, common::kSettingsSection, kRecentKey.arg(i), {});
        if (!file.isEmpty() && !files.contains(file)) files << file;
    }
    return files;
}

void NoteRecentFile(Core& core, const QString& path) {
    QStringList files = RecentFiles(core);
    files.removeAll(path);
    files.prepend(path);
    StoreRecentFiles(core, files.mid(0, kRecentFileCount));
}

void OpenRecentFile(Core& core, const QString& path) {
    if (!image::FileExists(path)) {
        QStringList files = RecentFiles(core);
        files.removeAll(path);
        StoreRecentFiles(core, files);
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            CannotOpenText());
        return;
    }
    OpenFile(core, path);
}

}  // namespace actions
