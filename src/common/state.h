#pragma once

#include "actions/core.h"

namespace app {

ui::Core& state();
// Discards the whole state and starts from a zeroed one (tests).
void resetState();

}  // namespace app
