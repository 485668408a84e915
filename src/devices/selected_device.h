#pragma once

namespace devices {

struct DeviceEntry;

// The device the program works with: a row of the catalogue, or none before the first selection.
struct DeviceSelection {
    const DeviceEntry* entry = nullptr;
};

}  // namespace devices
