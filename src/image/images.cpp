#include "image/images.h"

#include "image/core.h"

namespace image {

void ClearFlashImage(Core& core) { core.images.FlashImage.fill(0xFF); }

void ClearEepromImage(Core& core) { core.images.EepromImage.fill(0xFF); }

}  // namespace image
