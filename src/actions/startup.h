#pragma once

#include "actions/core.h"

namespace app {

// Brings the program from launch to the idle main window. The caller has taken the single-
// instance lock and set up the seams.
void Main(ui::Core& core);

}  // namespace app
