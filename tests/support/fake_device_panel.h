#pragma once

#include "views/device_panel.h"

// DevicePanel as plain data.
class FakeDevicePanel final : public views::DevicePanel {
public:
};
