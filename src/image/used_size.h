#pragma once

namespace image {

// The highest program word w below FlashWords whose bytes in FlashImage are not both 0xFF;
// -1 when the whole used part is blank.
int LastUsedFlashWord();
// The highest EEPROM byte below EepromBytes that is not 0xFF; -1 when all are blank.
int LastUsedEepromByte();

}  // namespace image
