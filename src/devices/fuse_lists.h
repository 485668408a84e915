#pragma once

#include <cstdint>

namespace devices {

struct DeviceEntry;

// Index of "プロテクトなし" in the lock list.
inline constexpr int kNoProtectionIndex = 2;

// Refills every fuse list, the calibration label, the lock list and the two lock/fuse buttons
// for `entry` (nullptr: the selection matches no row): the filler family in its fixed order.
void RefreshFuseLists(const DeviceEntry* entry);

// The members of the family. Each takes the applicable flag (nonzero = applicable); the ones
// whose items depend on the device read the selection to choose them.
void FillFstrtList(std::int16_t applicable);
void FillRcenList(std::int16_t applicable);
void FillRstdisblList(std::int16_t applicable);
void FillBodenList(std::int16_t applicable);
void FillBodlevelList(std::int16_t applicable);
void FillCkselList(std::int16_t applicable);
void SetCalibrationLabel(std::int16_t applicable);
// Flags -1 = true, 0 = false.
void FillLockList(std::int16_t lockListVisible, std::int16_t readEnabled,
                  std::int16_t writeEnabled);
void FillEesaveList(std::int16_t applicable);
void FillPllckList(std::int16_t applicable);
void FillCkoptList(std::int16_t applicable);
void FillSutList(std::int16_t applicable);

}  // namespace devices
