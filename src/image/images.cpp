#include "image/images.h"

namespace image {

void ClearFlashImage(Images& images) { images.FlashImage.fill(0xFF); }

void ClearEepromImage(Images& images) { images.EepromImage.fill(0xFF); }

}  // namespace image
