#pragma once

#include "ops/core.h"

namespace ops {

// Erases the chip: "A", "P", "e", "L". Outcome in ErrorStatus; the images stay as they were. The
// user's request to stop, taken before "e", leaves the chip unerased and says so.
void EraseDevice(Core& core);

}  // namespace ops
