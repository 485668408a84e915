#pragma once

#include "views/device_panel.h"

class QtScreen;

// DevicePanel over the program's windows.
class DevicePanelWidgets final : public views::DevicePanel {
public:
    explicit DevicePanelWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
