#pragma once

#include "views/device_index.h"

class QtScreen;

// DeviceIndex over the window frmIndex.
class DeviceIndexWidgets final : public views::DeviceIndex {
public:
    explicit DeviceIndexWidgets(QtScreen& screen) : screen_(screen) {}

    void showSocket(views::Socket socket) override;

private:
    QtScreen& screen_;
};
