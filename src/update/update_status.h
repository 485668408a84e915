#pragma once

#include <QString>

#include "image/progress.h"

namespace common {
class Clock;
}

namespace views {
class UpdateDialog;
}

// The status line and the progress bar of the update dialog.
namespace update {

// Shows `text` in the status line.
void msgCmt(views::UpdateDialog& dialog, const QString& text);
// On: moves the progress bar to `value` at every hundredth part of `max` (and back to `min` from
// `max` up); Off: back to `min`.
void msgProgressBar(views::UpdateDialog& dialog, common::Clock& clock, image::ProgressBar mode,
                    int min, int max, int value);

}  // namespace update
