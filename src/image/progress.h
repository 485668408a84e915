#pragma once

#include "common/clock.h"
#include "views/message_dialog.h"

namespace image {

enum class ProgressBar { On, Off };

// Drives the message dialog's progress bar: On sets its range and position (1 of 1 when max is
// 0) and shows the bar while value differs from max; Off hides it. Yields to the event loop once
// in every case, so the dialog repaints.
void ShowProgress(views::MessageDialog& dialog, common::Clock& clock, ProgressBar mode, double min,
                  double value, double max);

}  // namespace image
