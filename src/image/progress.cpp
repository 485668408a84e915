#include "image/progress.h"

#include <cmath>

#include "common/messages.h"

namespace image {

namespace {
// The bar holds single-precision values; the dialog takes whole numbers.
int BarNumber(double value) { return static_cast<int>(std::lround(static_cast<float>(value))); }
}  // namespace

void ShowProgress(Core& core, ProgressBar mode, double min, double value, double max) {
    views::MessageDialog& dialog = *core.services.views.message;
    if (mode == ProgressBar::Off) {
        dialog.setProgressVisible(false);
    } else {
        const bool noMaximum = static_cast<float>(max) == 0.0f;
        dialog.setProgress(BarNumber(min), noMaximum ? 1 : BarNumber(value),
                           noMaximum ? 1 : BarNumber(max));
        dialog.setProgressVisible(static_cast<float>(max) != static_cast<float>(value));
    }
    common::YieldOnce(*core.services.clock);
}

}  // namespace image
