#pragma once

#include "actions/core.h"

// Where the main window and its two dump windows appear, how their places persist from one run
// to the next, the Window menu, and the tidying up when the program closes.
namespace actions {

// Load handling of frmMain: its own place, then the two dump windows shown and placed.
void frmMain_Load(Core& core);
// Close request: stores the dump windows' places unless the main window is minimised.
void frmMain_QueryUnload(Core& core);
// Unload: deletes the temporary files, stores the index and main window places unless
// minimised, closes the port and ends the program.
void frmMain_Unload(Core& core);

// A window's place value (twips) stored under `key` in "Settings"; one that is absent, not a
// number or beyond a single-precision number gives `fallback`.
float ReadPlaceValue(const common::Core& core, const char* key, double fallback);

// Window menu.
void mmudeviceIndex_Click(Core& core);
void mmuOpenProgramWindow_Click(Core& core);
void mmuOpenEEpromWindow_Click(Core& core);

}  // namespace actions
