#pragma once

#include "actions/core.h"
#include "views/device_panel.h"

// Each takes the core of the layer whose procedure it runs, so that a window holding that layer's
// core can connect it.

// The handlers the windows connect their controls to, named control, underscore, event. Each is
// a thin adapter over the procedure of its layer that does the work.
namespace actions {

// The firmware update dialog Dialog_Update and the Help menu command that shows it.
void mnuFirmwareUpdate_Click(update::Core& core);
void Combo_ComPort_Click(update::Core& core);
void Combo_speed_Click(update::Core& core);
void CmdOpen_Click(update::Core& core);
void CmdVersion_Click(update::Core& core);
void CmdUpdate_Click(update::Core& core);
void OKButton_Click(update::Core& core);

// The main window's PCバッファメモリ修正 fields and the lock/fuse panel's lists.
void CmdRead_Click(image::Core& core);
void txtAddress_Change(image::Core& core);
void CmdWrite_Click(image::Core& core);
void Combo_device_Click(devices::Core& core);
// Any lock or fuse list (Combo_LockBit, Combo_RSTDISABL, ...): `index` is the item picked.
void Combo_LockFuse_Click(devices::Core& core, views::PanelList list, int index);

// The message dialog's buttons: any of them closes it; 中止 (and Esc) asks the operation to stop.
void frmMsg_Button_Click(common::Core& core);
void Cmd_abort_Click(common::Core& core);

}  // namespace actions
