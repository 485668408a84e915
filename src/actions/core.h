#pragma once

#include <QString>

#include "update/core.h"

namespace ui {

// The whole core, as the windows' commands see it.
struct Core : update::Core {
    // The name the shared file dialog returned last; the pair dialogs start with it.
    QString FileDialogName;
};

}  // namespace ui
