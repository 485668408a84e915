#pragma once

#include "ops/core.h"

namespace ops {

// Brackets the signature check in programming mode: "A", "P", a 50 ms wait, the check, "L".
// Leaves the outcome in ErrorStatus (kStatusOk: the chip answered and matched) and
// SignatureMismatch.
void CheckDevice(Core& core);

}  // namespace ops
