#pragma once

#include <array>

#include "devices/core.h"
#include "views/device_panel.h"

namespace devices {

struct DeviceEntry;

// The lock list's items (UTF-8); an item's index picks the lock byte written. They are data (the
// command line's choices): the windows show them translated.
inline constexpr std::array<const char*, 3> kLockItems{
    QT_TRANSLATE_NOOP("devices", "書込み & ベリファイ 禁止"),
    QT_TRANSLATE_NOOP("devices", "書込み禁止"), QT_TRANSLATE_NOOP("devices", "プロテクトなし")};
// Index of "プロテクトなし" in the lock list.
inline constexpr int kNoProtectionIndex = 2;

// Refills every fuse list, the calibration label, the lock list and the two lock/fuse buttons
// for `entry` (nullptr: the selection matches no row): the filler family in its fixed order.
void RefreshFuseLists(Core& core, const DeviceEntry* entry);

// The members of the family. Each takes whether its field applies to the device; the ones whose
// items depend on the device read the selection to choose them. The RSTDISBL list's selection
// runs its change handler, which may warn.
void FillFstrtList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillRcenList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillRstdisblList(Core& core, bool applicable);
void FillBodenList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillBodlevelList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillCkselList(Selection& selection, views::DevicePanel& panel, bool applicable);
void SetCalibrationLabel(views::DevicePanel& panel, bool applicable);
void FillLockList(Selection& selection, views::DevicePanel& panel, bool lockListVisible,
                  bool readEnabled, bool writeEnabled);
void FillEesaveList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillPllckList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillCkoptList(Selection& selection, views::DevicePanel& panel, bool applicable);
void FillSutList(Selection& selection, views::DevicePanel& panel, bool applicable);

}  // namespace devices
