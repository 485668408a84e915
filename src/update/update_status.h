#pragma once

#include <QString>

#include "image/progress.h"
#include "update/core.h"

// The status line and the progress bar of the update dialog.
namespace update {

// Shows `text` in the status line.
void msgCmt(Core& core, const QString& text);
// On: moves the progress bar to `value` at every hundredth part of `max` (and back to `min` from
// `max` up); Off: back to `min`.
void msgProgressBar(Core& core, image::ProgressBar mode, int min, int max, int value);

}  // namespace update
