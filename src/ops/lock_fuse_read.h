#pragma once

#include "common/outcome.h"
#include "devices/core.h"

namespace ops {

// Reads the lock and fuse bits and, where the chip has them, the calibration bytes into the
// panel: the lock/fuse panel's read button, and the end of the main window's Read command. The
// outcome carries the bytes read.
common::Outcome ReadLockAndFuses(devices::Core& core);

}  // namespace ops
