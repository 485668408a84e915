#pragma once

namespace devices {

// Empties Combo_device and adds the catalogue's list texts in order.
void FillDeviceList();
// Selects the stored "device" index (0 when absent or outside the list) and runs the device
// change, as the list's change notification does.
void SelectSavedDevice();

// Applies the current Combo_device selection: fuse lists, stored index, memory-size labels,
// dump views, the buffer-editing frame.
void ApplyDeviceSelection();
// Sets DeviceCode and the sizes from the selected row and refreshes the panel; does nothing when
// the list shows no text.
void FillFuseLists();

// A device chosen in the device list: applies it and discards both images.
void Combo_device_Click();
// The user picked an entry. While another operation runs the pick is refused and the list goes
// back to the device in use, so the list never shows a device the program does not work with.
void Combo_device_Activated();

}  // namespace devices
