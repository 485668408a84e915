#include "actions/file_watch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "actions/file_commands.h"
#include "actions/recent_files.h"
#include "common/clock.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "common/trace.h"

namespace actions {

namespace {

const QString kAutoReloadKey = QStringLiteral("AUTO_RELOAD");
QString ChangedText() {
    return QCoreApplication::translate("actions", "ファイルが変更されました : ");
}
QString GoneText() { return QCoreApplication::translate("actions", "ファイルが見つかりません : "); }
QString ReloadedText() {
    return QCoreApplication::translate("actions",
                                       "書込み前に、変更されたファイルを再ロードしました : ");
}
QString StillChangingText() {
    return QCoreApplication::translate(
        "actions",
        "ファイルの書込みが終わらないため、再ロードできませんでした。書込みを中止しました。");
}

QString FolderPath(const QString& path) { return QFileInfo(path).absolutePath(); }

double Now(Core& core) { return core.services.clock->now(); }

}  // namespace

FileWatch::FileWatch(Core& core) : core_(core) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::lookInFolder);
}

FileWatch::Stamp FileWatch::StampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified()};
}

void FileWatch::noteLoaded(const QString& path) {
    if (path.isEmpty()) return;
    const Stamp now = StampOf(path);
    files_[path] = {now, now, Now(core_), false};
    const QStringList current{core_.images.CodeFileName, core_.images.DataFileName};
    files_.removeIf([&current](const auto& entry) { return !current.contains(entry.key()); });
    rewatch();
    emit changedFilesChanged(changedFiles());
}

QStringList FileWatch::changedFiles() const {
    QStringList changed;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it)
        if (it.value().changed &&
            (it.key() == core_.images.CodeFileName || it.key() == core_.images.DataFileName))
            changed << it.key();
    return changed;
}

// A file replaced by another renamed over it drops out of the watcher; its folder tells when it
// (or a data file not there before) appears.
void FileWatch::rewatch() {
    QStringList wanted;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
        if (it.value().seen.exists) wanted << it.key();
        wanted << FolderPath(it.key());
    }
    wanted.removeDuplicates();
    QStringList gone;
    for (const QString& path : watcher_.files() + watcher_.directories())
        if (!wanted.contains(path)) gone << path;
    if (!gone.isEmpty()) watcher_.removePaths(gone);
    QStringList added;
    const QStringList watched = watcher_.files() + watcher_.directories();
    for (const QString& path : wanted)
        if (!watched.contains(path) && QFileInfo::exists(path)) added << path;
    if (!added.isEmpty()) watcher_.addPaths(added);
}

void FileWatch::look(const QString& path) {
    const auto it = files_.find(path);
    if (it == files_.end()) return;
    Watched& file = it.value();
    const Stamp stamp = StampOf(path);
    if (stamp != file.seen) {
        file.seen = stamp;
        file.seenAt = Now(core_);
    }
    if (!file.changed && stamp != file.loaded) {
        file.changed = true;
        common::TraceLine(core_, views::Panel::Message,
                          (stamp.exists ? ChangedText() : GoneText()) + path);
        emit changedFilesChanged(changedFiles());
    }
    rewatch();
}

void FileWatch::lookInFolder(const QString& folder) {
    for (const QString& path : files_.keys())
        if (FolderPath(path) == folder) look(path);
}

bool FileWatch::waitUntilStable() {
    const double deadline = Now(core_) + kStableDeadlineSeconds;
    for (;;) {
        double settled = 0;
        for (const QString& path : changedFiles()) {
            look(path);  // a write the watcher has not told of yet counts as well
            settled = std::max(settled, files_[path].seenAt + kSettleSeconds);
        }
        if (settled <= Now(core_)) return true;
        if (Now(core_) >= deadline) return false;
        core_.services.clock->waitUntil(std::min(settled, deadline));
    }
}

void NoteLoaded(Core& core, const QString& path) {
    if (core.fileWatch) core.fileWatch->noteLoaded(path);
    // A pair is listed by its code file, which brings the data file along.
    const bool pairedData = path == core.images.DataFileName && path != core.images.CodeFileName &&
                            path == DataFileNameFor(core.images.CodeFileName);
    if (!pairedData && QFileInfo::exists(path)) NoteRecentFile(core, path);
}

bool AutoReloadEnabled(Core& core) {
    return common::ReadSetting(core, common::kSettingsSection, kAutoReloadKey, {}) == u'1';
}

void SetAutoReload(Core& core, bool enabled) {
    common::WriteSetting(core, common::kSettingsSection, kAutoReloadKey,
                         enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

common::Outcome ReloadChangedFiles(Core& core) {
    FileWatch* watch = core.fileWatch;
    if (!watch || !AutoReloadEnabled(core)) return {};
    const QStringList changed = watch->changedFiles();
    if (changed.isEmpty()) return {};
    if (!watch->waitUntilStable()) {
        const QString text = StillChangingText() + common::kCrLf + changed.join(common::kCrLf);
        common::ShowResult(core, *core.services.views.message, text);
        return {.kind = common::OutcomeKind::FileRefused,
                .message = text,
                .file = changed.front(),
                .reason = StillChangingText()};
    }
    // A file that went or was refused has said so; the old images must not be written.
    if (common::Outcome opened = OpenNamedPair(core); !opened) return opened;
    const bool reloaded = watch->changedFiles().isEmpty() && !core.images.CodeFileName.isEmpty() &&
                          !core.images.CodeLoadPartial && !core.images.DataLoadPartial;
    if (reloaded) {
        common::TraceLine(core, views::Panel::Message, ReloadedText() + changed.join(u' '));
        return {};
    }
    // A file that changed again while it was read.
    return {.kind = common::OutcomeKind::FileRefused, .file = changed.front()};
}

}  // namespace actions
