#pragma once

namespace image {

// The device's sizes, FlashWords and EepromBytes, bounded by the images: a size beyond an image
// cannot be used, and a negative one counts as 0.
int UsedFlashWords();
int UsedEepromBytes();

// The highest program word w below FlashWords whose bytes in FlashImage are not both 0xFF;
// -1 when the whole used part is blank.
int LastUsedFlashWord();
// The highest EEPROM byte below EepromBytes that is not 0xFF; -1 when all are blank.
int LastUsedEepromByte();

// The same over the whole image, whatever the device: a file may hold more than the chip.
int HighestFlashWordInImage();
int HighestEepromByteInImage();

}  // namespace image
