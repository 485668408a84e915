#pragma once

#include "common/outcome.h"
#include "devices/core.h"

namespace ops {

// Composes the fuse and lock bytes from the panel's lists and writes them: the lock/fuse
// panel's write button. The outcome carries the bytes written.
common::Outcome WriteLockAndFuses(devices::Core& core);

}  // namespace ops
