#pragma once

#include <array>

#include "devices/core.h"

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
// items depend on the device read the selection to choose them.
void FillFstrtList(Core& core, bool applicable);
void FillRcenList(Core& core, bool applicable);
void FillRstdisblList(Core& core, bool applicable);
void FillBodenList(Core& core, bool applicable);
void FillBodlevelList(Core& core, bool applicable);
void FillCkselList(Core& core, bool applicable);
void SetCalibrationLabel(Core& core, bool applicable);
void FillLockList(Core& core, bool lockListVisible, bool readEnabled, bool writeEnabled);
void FillEesaveList(Core& core, bool applicable);
void FillPllckList(Core& core, bool applicable);
void FillCkoptList(Core& core, bool applicable);
void FillSutList(Core& core, bool applicable);

}  // namespace devices
