#pragma once

#include "views/device_panel.h"

// A device panel that drops everything it is given: what the core decides while it is the panel
// comes from the selection, since the panel holds nothing to read back.
class LyingDevicePanel final : public views::DevicePanel {
public:
    void setDeviceList(const QStringList&) override {}
    void showSelectedDevice(int) override {}
    void showMemorySizes(const QString&, const QString&) override {}

    void setListItems(views::PanelList, const QStringList&) override {}
    void selectListItem(views::PanelList, int) override {}
    void setListEnabled(views::PanelList, bool) override {}
    void setListVisible(views::PanelList, bool) override {}

    void setCommandEnabled(views::PanelCommand, bool) override {}
    void showFileValues(const QString&) override {}
    void showCalibration(const QString&) override {}
    void setFuseFieldsVisible(bool) override {}
    void setBufferEditingVisible(bool) override {}
};
