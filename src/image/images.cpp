#include "image/images.h"

#include "common/state.h"

namespace image {

void ClearFlashImage() { app::state().images.FlashImage.fill(0xFF); }

void ClearEepromImage() { app::state().images.EepromImage.fill(0xFF); }

}  // namespace image
