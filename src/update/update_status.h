#pragma once

#include <QString>

#include "update/core.h"

// The status line and the progress bar of the update dialog.
namespace update {

// Shows `text` in the status line.
void msgCmt(Core& core, const QString& text);
// "on": moves the progress bar to `value` at every hundredth part of `max` (and back to `min` from
// `max` up); "off": back to `min`. Any other mode does nothing. The mode ignores letter case.
void msgProgressBar(Core& core, const QString& mode, int min, int max, int value);

}  // namespace update
