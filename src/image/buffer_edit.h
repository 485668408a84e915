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

// The location the user asked for, with its value (PCﾊﾞｯﾌｧリード).
void ShowBufferLocation(Core& core);
// The typed address alone, checked as it is typed.
void CheckTypedAddress(Core& core);

}  // namespace image
