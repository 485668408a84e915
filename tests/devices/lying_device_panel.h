#pragma once

#include "views/device_panel.h"

// A device panel that shows nothing and, asked which item a list shows, always answers the first:
// what the core decides with it came from the panel, not from the selection.
class LyingDevicePanel final : public views::DevicePanel {
public:
    void setDeviceList(const QStringList&) override {}
    void showSelectedDevice(int) override {}
    void showMemorySizes(const QString&, const QString&) override {}

    void setListItems(views::PanelList, const QStringList&) override {}
    void selectListItem(views::PanelList, int) override {}
    int selectedListItem(views::PanelList) const override { return 0; }
    void setListEnabled(views::PanelList, bool) override {}
    void setListVisible(views::PanelList, bool) override {}

    void setCommandEnabled(views::PanelCommand, bool) override {}
    void showFileValues(const QString&) override {}
    void showCalibration(const QString&) override {}
    void setFuseFieldsVisible(bool) override {}
    void setBufferEditingVisible(bool) override {}
};
