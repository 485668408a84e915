#pragma once

#include "views/device_panel.h"

namespace views {

// The device panel of a front end that shows none of it (a terminal): what the panel would show
// is in the core's selection, which `fuses write` picks from and `fuses read` reports.
class UnseenDevicePanel final : public DevicePanel {
public:
    void setDeviceList(const QStringList&) override {}
    void showSelectedDevice(int) override {}
    void showMemorySizes(const QString&, const QString&) override {}

    void setListItems(PanelList, const QStringList&) override {}
    void selectListItem(PanelList, int) override {}
    void setListEnabled(PanelList, bool) override {}
    void setListVisible(PanelList, bool) override {}

    void setCommandEnabled(PanelCommand, bool) override {}
    void showFileValues(const QString&) override {}
    void showCalibration(const QString&) override {}
    void setFuseFieldsVisible(bool) override {}
    void setBufferEditingVisible(bool) override {}
};

}  // namespace views
