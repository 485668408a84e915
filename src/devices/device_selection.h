#pragma once

#include <QString>

#include "devices/core.h"
#include "views/device_index.h"
#include "views/device_panel.h"

namespace devices {

// The setting that keeps the list index of the selected device.
inline const QString kDeviceKey = QStringLiteral("device");

// Fills the device list with the catalogue's list texts in order.
void FillDeviceList(views::DevicePanel& panel);
// Makes catalogue row `index` the selection (none when there is no such row) and shows it in the
// device list; runs no device change.
void SelectDevice(Selection& selection, views::DevicePanel& panel, int index);
// Selects the stored "device" index (0 when absent or outside the list) and runs the device
// change, as the list's change notification does.
void SelectSavedDevice(Core& core);

// Applies the selection: fuse lists, stored index, memory-size labels, dump views, the
// buffer-editing frame.
void ApplyDeviceSelection(Core& core);
// Sets DeviceCode and the sizes from the selected row and refreshes the panel; does nothing while
// no device is selected.
void FillFuseLists(Core& core);
// Marks the selected device's socket on the device index picture.
void ShowSelectedSocket(const Selection& selection, views::DeviceIndex& index);

// A device chosen in the device list: applies it and discards both images.
void ApplyChosenDevice(Core& core);
// The user picked entry `index`. While another operation runs the pick is refused and the list
// goes back to the device in use, so the list never shows a device the program does not work
// with.
void ChooseDevice(Core& core, int index);

}  // namespace devices
