#pragma once

#include "common/outcome.h"
#include "devices/core.h"

namespace ops {

// Erases the chip: "A", "P", "e", "L". The status also in ErrorStatus; the images stay as they
// were. The user's request to stop, taken before "e", leaves the chip unerased and says so.
common::Outcome EraseDevice(devices::Core& core);

}  // namespace ops
