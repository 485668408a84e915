#pragma once

#include "common/outcome.h"
#include "link/core.h"

namespace ops {

// The connection start that opens every chip operation, reporting through the front end's own
// message dialog and prompts.
common::Outcome StartConnection(mireth::link::Core& core);

}  // namespace ops
