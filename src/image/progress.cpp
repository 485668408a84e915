#include "image/progress.h"

#include <cmath>

#include "app/messages.h"
#include "app/screen.h"
#include "app/state.h"

namespace image {

namespace {
// The bar holds single-precision values; the screen takes whole numbers.
int BarNumber(double value) { return static_cast<int>(std::lround(static_cast<float>(value))); }
}  // namespace

void ShowProgress(const QString& mode, double min, double value, double max) {
    Screen& screen = *app::state().screen;
    const QString bar = app::MsgControl(QStringLiteral("ProgBar"));
    if (mode != QLatin1String("ON")) {
        screen.setControlVisible(bar, false);
    } else {
        const bool noMaximum = static_cast<float>(max) == 0.0f;
        // The range goes first: the bar refuses a value outside its current range.
        screen.setRange(bar, BarNumber(min), noMaximum ? 1 : BarNumber(max));
        screen.setValue(bar, noMaximum ? 1 : BarNumber(value));
        screen.setControlVisible(bar, static_cast<float>(max) != static_cast<float>(value));
    }
    app::YieldOnce();
}

}  // namespace image
