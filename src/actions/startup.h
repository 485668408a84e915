#pragma once

namespace app {

// Brings the program from launch to the idle main window. The caller has taken the single-
// instance lock and set up the seams.
void Main();

}  // namespace app
