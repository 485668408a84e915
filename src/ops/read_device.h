#pragma once

namespace ops {

// Reads the chip's program memory and EEPROM into the device-sized parts of FlashImage and
// EepromImage. ErrorStatus is 0 when both memories were read.
void ReadDevice();

}  // namespace ops
