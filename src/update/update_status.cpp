#include "update/update_status.h"

#include <cmath>

#include "app/clock.h"
#include "app/screen.h"
#include "app/state.h"
#include "update/update_dialog_state.h"

namespace update {

namespace {
const QString kBar = control("ProgressBar1");

// A value outside the bar's range is not taken (the bar ignores it), as the dialog always did.
void ResetBar(int min) {
    SharedState& s = app::state();
    s.screen->setValue(kBar, min);
    s.clock->yieldOnce();
}

void MoveBar(int min, int max, int value) {
    const double step = max / 100.0;
    if (static_cast<int>(step) == 0) return;
    // Rounded half to even, like the modulo of the original dialog.
    const int every = static_cast<int>(std::nearbyint(step));
    if (value % every != 0) return;
    Screen& screen = *app::state().screen;
    screen.setRange(kBar, min, max);
    screen.setValue(kBar, value);
    screen.setControlVisible(kBar, true);
}
}  // namespace

void msgCmt(const QString& text) {
    app::state().screen->setText(control("StatusBar1Panel1"), text);
}

void msgProgressBar(const QString& mode, int min, int max, int value) {
    if (mode.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0 || value >= max) {
        ResetBar(min);
    } else if (mode.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0) {
        MoveBar(min, max, value);
    }
}

}  // namespace update
