#pragma once

#include "ops/core.h"

namespace ops {

// Reads the chip's program memory and EEPROM into the device-sized parts of FlashImage and
// EepromImage. ErrorStatus is kStatusOk when both memories were read.
void ReadDevice(Core& core);

}  // namespace ops
