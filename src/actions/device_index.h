#pragma once

#include "actions/core.h"

// The device index window frmIndex: a picture of the board whose five socket markers show where
// the selected device goes.
namespace actions {

// Marks the socket of the selected device on the picture. Does nothing while the window is not
// open.
void DUT_COLOR_CHANGE(Core& core);
// Load handling of frmIndex.
void frmIndex_Load(Core& core);
// Shows the window (modeless, not owned) and puts it at "IndLeft", "IndTop".
void ShowDeviceIndex(Core& core);
// Help menu "デバイスの挿入位置について(&8)".
void mmuIndex_Click(Core& core);

}  // namespace actions
