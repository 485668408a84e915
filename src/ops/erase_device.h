#pragma once

#include "ops/core.h"

namespace ops {

// Erases the chip: "A", "P", "e", "L". Outcome in ErrorStatus; the images stay as they were.
void EraseDevice(Core& core);

}  // namespace ops
