#pragma once

// The PC-side memory images. Program word w lies high byte first at FlashImage[2w], [2w+1].
namespace image {

void ClearFlashImage();
void ClearEepromImage();

}  // namespace image
