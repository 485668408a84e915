#pragma once

#include "image/core.h"

// Changing single locations of the images from the main window's buffer-edit frame: a program
// word or an EEPROM byte at a hexadecimal address. Only the PC-side image changes; nothing is
// written to the device.
namespace image {

// Checks the typed address; with ReadRequested set also shows the value stored there.
void ReadBufferLocation(Core& core);
// Stores the typed value at the typed address and refreshes that image's dump.
void WriteBufferLocation(Core& core);

// Event handlers of frmMain.
void CmdRead_Click(Core& core);
void txtAddress_Change(Core& core);
void CmdWrite_Click(Core& core);

}  // namespace image
