#pragma once

namespace views {

// The main window's device panel: device list, memory sizes, lock and fuse lists, calibration text.
class DevicePanel {
public:
    virtual ~DevicePanel() = default;
};

}  // namespace views
