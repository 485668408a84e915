#pragma once

#include "ops/core.h"

namespace ops {

// Click of cmdFuseWrite: composes the fuse and lock bytes from the panel's lists and writes them.
void cmdFuseWrite_Click(Core& core);

}  // namespace ops
