#pragma once

#include <cstdint>

// The values of ErrorStatus, the status every board command is handed by reference. A command
// sets it when it fails and never sets it back; callers clear it when a connection or a phase
// starts and test it for anything but kStatusOk.
namespace common {

inline constexpr std::int16_t kStatusOk = 0;
inline constexpr std::int16_t kStatusFailed = 1;
// Only the identification gives it: the board answered, but its firmware is older than the
// program can work with.
inline constexpr std::int16_t kStatusFirmwareTooOld = 2;

}  // namespace common
