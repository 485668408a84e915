#pragma once

namespace ops {

// Brackets the signature check in programming mode: "A", "P", a 50 ms wait, the check, "L".
// Leaves the outcome in ErrorStatus (kStatusOk: the chip answered and matched) and
// SignatureMismatch.
void CheckDevice();

}  // namespace ops
