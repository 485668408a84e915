#pragma once

#include <vector>

#include "views/device_index.h"

// DeviceIndex as plain data: every socket the core has marked, in order.
class FakeDeviceIndex final : public views::DeviceIndex {
public:
    std::vector<views::Socket> shown;

    void showSocket(views::Socket socket) override { shown.push_back(socket); }
};
