#pragma once

// Changing single locations of the images from the main window's buffer-edit frame: a program
// word or an EEPROM byte at a hexadecimal address. Only the PC-side image changes; nothing is
// written to the device.
namespace image {

// Checks the typed address; with ReadRequested set also shows the value stored there.
void ReadBufferLocation();
// Stores the typed value at the typed address and refreshes that image's dump.
void WriteBufferLocation();

// Event handlers of frmMain.
void CmdRead_Click();
void txtAddress_Change();
void CmdWrite_Click();

}  // namespace image
