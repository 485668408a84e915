#pragma once

// Changing single locations of the images from the frame frmModify of the main window: a program
// word (OptionProgram) or an EEPROM byte (OptionEeprom) at a hexadecimal address. Only the PC-side
// image changes; nothing is written to the device.
namespace image {

// Checks the typed address; with ReadRequested set also shows the value stored there in txtData.
void ReadBufferLocation();
// Stores the typed value at the typed address and refreshes that image's dump.
void WriteBufferLocation();

// Event handlers of frmMain.
void CmdRead_Click();
void txtAddress_Change();
void CmdWrite_Click();

}  // namespace image
