#pragma once

#include "views/device_index.h"

namespace ui {

class WindowRegistry;

// DeviceIndex over the window frmIndex.
class DeviceIndexWidgets final : public views::DeviceIndex {
public:
    explicit DeviceIndexWidgets(WindowRegistry& windows) : windows_(windows) {}

    void showSocket(views::Socket socket) override;

private:
    WindowRegistry& windows_;
};

}  // namespace ui
