#pragma once

namespace devices {

struct DeviceEntry;

// Index of "プロテクトなし" in the lock list.
inline constexpr int kNoProtectionIndex = 2;

// Refills every fuse list, the calibration label, the lock list and the two lock/fuse buttons
// for `entry` (nullptr: the selection matches no row): the filler family in its fixed order.
void RefreshFuseLists(const DeviceEntry* entry);

// The members of the family. Each takes whether its field applies to the device; the ones whose
// items depend on the device read the selection to choose them.
void FillFstrtList(bool applicable);
void FillRcenList(bool applicable);
void FillRstdisblList(bool applicable);
void FillBodenList(bool applicable);
void FillBodlevelList(bool applicable);
void FillCkselList(bool applicable);
void SetCalibrationLabel(bool applicable);
void FillLockList(bool lockListVisible, bool readEnabled, bool writeEnabled);
void FillEesaveList(bool applicable);
void FillPllckList(bool applicable);
void FillCkoptList(bool applicable);
void FillSutList(bool applicable);

}  // namespace devices
