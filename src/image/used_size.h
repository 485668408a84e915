#pragma once

#include "image/core.h"

namespace image {

// The device's sizes, FlashWords and EepromBytes, bounded by the images: a size beyond an image
// cannot be used, and a negative one counts as 0.
int UsedFlashWords(Core& core);
int UsedEepromBytes(Core& core);

// The highest program word w below FlashWords whose bytes in FlashImage are not both 0xFF;
// -1 when the whole used part is blank.
int LastUsedFlashWord(Core& core);
// The highest EEPROM byte below EepromBytes that is not 0xFF; -1 when all are blank.
int LastUsedEepromByte(Core& core);

// The same over the whole image, whatever the device: a file may hold more than the chip.
int HighestFlashWordInImage(Core& core);
int HighestEepromByteInImage(Core& core);

}  // namespace image
