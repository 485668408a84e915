#include "update/update_status.h"

#include <cmath>

#include "common/clock.h"
#include "views/update_dialog.h"

namespace update {

namespace {

// A value outside the bar's range is not taken (the bar ignores it), as the dialog always did.
void ResetBar(views::UpdateDialog& dialog, common::Clock& clock, int min) {
    dialog.setProgressValue(min);
    clock.yieldOnce();
}

void MoveBar(views::UpdateDialog& dialog, int min, int max, int value) {
    const double step = max / 100.0;
    if (static_cast<int>(step) == 0) return;
    // Rounded half to even, like the modulo of the original dialog.
    const int every = static_cast<int>(std::nearbyint(step));
    if (value % every != 0) return;
    dialog.showProgress(min, max, value);
}
}  // namespace

void msgCmt(views::UpdateDialog& dialog, const QString& text) { dialog.showStatus(text); }

void msgProgressBar(views::UpdateDialog& dialog, common::Clock& clock, image::ProgressBar mode,
                    int min, int max, int value) {
    if (mode == image::ProgressBar::Off || value >= max)
        ResetBar(dialog, clock, min);
    else
        MoveBar(dialog, min, max, value);
}

}  // namespace update
