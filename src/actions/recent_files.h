#pragma once

#include <QString>
#include <QStringList>

#include "actions/core.h"

// File → 最近使ったファイル and files dropped on the main window: opening a file by its name as
// the open commands open a chosen one.
namespace actions {

inline constexpr int kRecentFileCount = 8;

// Opens `path` as the open command does when the user has chosen it: an .eep file as the data
// file, any other as the code file with its data file (the .eep of a pair, or the ELF file
// itself).
void OpenFile(Core& core, const QString& path);

// The files opened last, newest first, as the settings keep them.
QStringList RecentFiles(Core& core);
// `path` was opened: first in the list, which keeps kRecentFileCount files.
void NoteRecentFile(Core& core, const QString& path);
// Opens a file of the list; one that has gone is refused with the open commands' message and
// leaves the list.
void OpenRecentFile(Core& core, const QString& path);

}  // namespace actions
