#pragma once

#include "ops/core.h"

namespace ops {

// Click of cmdFuseRead, also run by the main window's Read command: reads the lock and fuse bits
// and, where the chip has them, the calibration bytes into the panel.
void cmdFuseRead_Click(Core& core);

}  // namespace ops
