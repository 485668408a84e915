#pragma once

#include <cstdint>

#include "link/commands.h"

namespace devices {

struct DeviceEntry;

// The device the program works with and the bytes read from or written to its chip.
struct Selection {
    const DeviceEntry* SelectedDevice = nullptr;  // a row of the catalogue; none before the first
    std::int16_t ChipFlashWords = 0;
    std::uint8_t LockByte = 0;
    std::uint8_t FuseByte = 0;
    std::uint8_t LockFuseByte = 0;
    link::CalibrationArray CalibrationBytes{};
    // The lock/fuse lists hold values a program file set (until they are filled again).
    bool FileValuesOffered = false;
    bool SignatureMismatch = false;
};

}  // namespace devices
