#pragma once

#include <QString>

#include "ops/core.h"
#include "update/core.h"

namespace actions {

class FileWatch;

// The whole core, as the windows' commands see it: the operations and the firmware update, which
// share the link.
struct Core : ops::Core, update::Core {
    // The name the shared file dialog returned last; the pair dialogs start with it.
    QString FileDialogName;
    // The watch on the loaded files; none where the front end does not watch them.
    FileWatch* fileWatch = nullptr;
};

}  // namespace actions
