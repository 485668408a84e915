#pragma once

#include "common/outcome.h"
#include "devices/core.h"

namespace ops {

// Reads the chip's program memory and EEPROM into the device-sized parts of FlashImage and
// EepromImage. ErrorStatus is kStatusOk when both memories were read; the outcome says which
// phase failed or was stopped otherwise.
common::Outcome ReadDevice(devices::Core& core);

}  // namespace ops
