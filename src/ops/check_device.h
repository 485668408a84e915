#pragma once

#include "common/outcome.h"
#include "devices/core.h"

namespace ops {

// Brackets the signature check in programming mode: "A", "P", a 50 ms wait, the check, "L".
// Leaves ErrorStatus (kStatusOk: the chip answered and matched) and SignatureMismatch, and
// returns the check's outcome with the signature read.
common::Outcome CheckDevice(devices::Core& core);

}  // namespace ops
