#include "image/progress.h"

#include <cmath>

#include "common/clock.h"

namespace image {

namespace {
// The bar holds single-precision values; the dialog takes whole numbers.
int BarNumber(double value) { return static_cast<int>(std::lround(static_cast<float>(value))); }
}  // namespace

void ShowProgress(views::MessageDialog& dialog, common::Clock& clock, ProgressBar mode, double min,
                  double value, double max) {
    if (mode == ProgressBar::Off) {
        dialog.setProgressVisible(false);
    } else {
        const bool noMaximum = static_cast<float>(max) == 0.0f;
        dialog.setProgress(BarNumber(min), noMaximum ? 1 : BarNumber(value),
                           noMaximum ? 1 : BarNumber(max));
        dialog.setProgressVisible(static_cast<float>(max) != static_cast<float>(value));
    }
    clock.yieldOnce();
}

}  // namespace image
