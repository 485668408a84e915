#pragma once

// The event handlers of the firmware update dialog Dialog_Update, and the Help menu command that
// shows it.
namespace update {

// Shows Dialog_Update modally; ignored while a device operation runs, which owns the port.
void mnuFirmwareUpdate_Click();

void Dialog_Update_Load();
// A pick from the port or speed list: the list's text is remembered.
void Combo_ComPort_Click();
void Combo_speed_Click();
void CmdOpen_Click();
void CmdVersion_Click();
void CmdUpdate_Click();
void OKButton_Click();
// The close box (and Escape): closes the dialog like OKButton, ignored while the board is busy.
void Dialog_Update_CloseRequest();
// Closes MSComm100 and gives the line back to the main window's port.
void Dialog_Update_Unload();

}  // namespace update
