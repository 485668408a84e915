#pragma once

#include "actions/core.h"
#include "common/core.h"

namespace app {

// The core that code not yet handed its core works on: the one given to UseState, else one of
// its own.
ui::Core& state();
void UseState(ui::Core& core);
// Discards the own core and starts from a zeroed one, and forgets the given one (tests).
void resetState();

}  // namespace app
