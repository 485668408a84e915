#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QMap>
#include <QObject>
#include <QStringList>

#include "actions/core.h"
#include "common/outcome.h"

namespace actions {

// Watches the files the images were loaded from, so that a rebuild is noticed: editors and
// build tools that replace a file (a new file renamed over the old one) as well as those that
// write it in place. A change is told once in status panel 1 and the trace log, and through
// changedFilesChanged for the window's reload mark.
class FileWatch final : public QObject {
    Q_OBJECT
public:
    // How long a changed file must keep its size and time before it is taken as written whole.
    static constexpr double kSettleSeconds = 0.5;
    // How long a reload before writing waits for a file that keeps changing.
    static constexpr double kStableDeadlineSeconds = 10.0;

    explicit FileWatch(Core& core);

    // `path` is in the images as it is on disk now: watched from here on, not changed. Files the
    // images no longer come from are no longer watched.
    void noteLoaded(const QString& path);
    // The loaded files that changed on disk (or went) since they were loaded.
    QStringList changedFiles() const;
    // Runs the event loop until every changed file has kept its size and time for
    // kSettleSeconds; false when one still changes after kStableDeadlineSeconds.
    bool waitUntilStable();

signals:
    void changedFilesChanged(const QStringList& files);

private:
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Watched {
        Stamp loaded;       // as the file was when loaded
        Stamp seen;         // as it was at the last notice
        double seenAt = 0;  // when that notice came (the core's clock)
        bool changed = false;
    };

    static Stamp StampOf(const QString& path);
    void look(const QString& path);
    void lookInFolder(const QString& folder);
    void rewatch();

    Core& core_;
    QFileSystemWatcher watcher_;
    QMap<QString, Watched> files_;
};

// `path` is loaded as it is on disk now: the watch (where there is one) starts from here, and the
// file heads the recent files (a pair's data file is listed as its code file).
void NoteLoaded(Core& core, const QString& path);

// The Option menu's 書込み前に自動再ロード, kept in the settings.
bool AutoReloadEnabled(Core& core);
void SetAutoReload(Core& core, bool enabled);

// With automatic reload on, reloads the files that changed since they were loaded, once they
// are written whole, and traces that it did. FileRefused when a changed file could not be
// reloaded (it went, was refused, or did not settle): the write must not go ahead with the old
// images.
common::Outcome ReloadChangedFiles(Core& core);

}  // namespace actions
