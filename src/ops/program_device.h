#pragma once

namespace ops {

// Writes the used parts of FlashImage and EepromImage into the erased chip, then verifies them.
// Reports through the message dialog and status panel 1.
void ProgramDevice();

}  // namespace ops
