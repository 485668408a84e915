#pragma once

#include "image/images.h"

namespace image {

// The device's sizes, FlashWords and EepromBytes, bounded by the images: a size beyond an image
// cannot be used, and a negative one counts as 0.
int UsedFlashWords(const Images& images);
int UsedEepromBytes(const Images& images);

// The highest program word w below FlashWords whose bytes in FlashImage are not both 0xFF;
// -1 when the whole used part is blank.
int LastUsedFlashWord(const Images& images);
// The highest EEPROM byte below EepromBytes that is not 0xFF; -1 when all are blank.
int LastUsedEepromByte(const Images& images);

// The same over the whole image, whatever the device: a file may hold more than the chip.
int HighestFlashWordInImage(const Images& images);
int HighestEepromByteInImage(const Images& images);

}  // namespace image
