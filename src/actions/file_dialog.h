#pragma once

#include <QString>

#include "actions/core.h"

// The file dialogs of the File menu's commands.
namespace actions {

// What the file dialog shows for one command. Filters are description|pattern pairs, patterns
// separated by ";"; keepName: start with the name the dialog returned last.
struct DialogSpec {
    bool save;
    const char* title;
    const char* filter;
    const char* settingsKey;
    bool keepName;
    const char* fileName;
};

// Shows the dialog of one command; the chosen path, or empty when cancelled.
QString AskFileName(Core& core, const DialogSpec& spec);
// Remembers the folder of `path` under the setting `key`, where the next dialog starts.
void RememberFolder(Core& core, const char* key, const QString& path);

}  // namespace actions
