#include "image/images.h"

#include "common/state.h"

namespace image {

void ClearFlashImage() { app::state().FlashImage.fill(0xFF); }

void ClearEepromImage() { app::state().EepromImage.fill(0xFF); }

}  // namespace image
