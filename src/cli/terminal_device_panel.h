#pragma once

#include <QString>
#include <QStringList>

#include "views/device_panel.h"

namespace cli {

// The device panel of a terminal, which shows none of it: the lock and fuse lists' items and
// choices, which `fuses write` picks from and `fuses read` reports, are in the selection.
class TerminalDevicePanel final : public views::DevicePanel {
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

}  // namespace cli
