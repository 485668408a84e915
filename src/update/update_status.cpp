#include "update/update_status.h"

#include <cmath>

#include "common/clock.h"
#include "update/update_dialog_state.h"
#include "views/update_dialog.h"

namespace update {

namespace {

// A value outside the bar's range is not taken (the bar ignores it), as the dialog always did.
void ResetBar(Core& core, int min) {
    dialogView(core).setProgressValue(min);
    core.services.clock->yieldOnce();
}

void MoveBar(Core& core, int min, int max, int value) {
    const double step = max / 100.0;
    if (static_cast<int>(step) == 0) return;
    // Rounded half to even, like the modulo of the original dialog.
    const int every = static_cast<int>(std::nearbyint(step));
    if (value % every != 0) return;
    dialogView(core).showProgress(min, max, value);
}
}  // namespace

void msgCmt(Core& core, const QString& text) { dialogView(core).showStatus(text); }

void msgProgressBar(Core& core, image::ProgressBar mode, int min, int max, int value) {
    if (mode == image::ProgressBar::Off || value >= max)
        ResetBar(core, min);
    else
        MoveBar(core, min, max, value);
}

}  // namespace update
