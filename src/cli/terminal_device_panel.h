#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "views/device_panel.h"

namespace cli {

// The device panel as plain data: the lock and fuse lists the core fills and reads, which
// `fuses write` picks from and `fuses read` reports. A list the core has not filled reads as
// empty, with nothing selected.
class TerminalDevicePanel final : public views::DevicePanel {
public:
    struct List {
        QStringList items;
        int index = -1;
    };

    // The list as the core last left it.
    const List& list(views::PanelList list) const;
    // The item the list shows; empty for none.
    QString shownItem(views::PanelList list) const;

    void setDeviceList(const QStringList&) override {}
    void showSelectedDevice(int) override {}
    void showMemorySizes(const QString&, const QString&) override {}

    void setListItems(views::PanelList list, const QStringList& items) override;
    void selectListItem(views::PanelList list, int index) override;
    int selectedListItem(views::PanelList list) const override;
    void setListEnabled(views::PanelList, bool) override {}
    void setListVisible(views::PanelList, bool) override {}

    void setCommandEnabled(views::PanelCommand, bool) override {}
    void showFileValues(const QString&) override {}
    void showCalibration(const QString&) override {}
    void setFuseFieldsVisible(bool) override {}
    void setBufferEditingVisible(bool) override {}

private:
    std::map<views::PanelList, List> lists_;
};

}  // namespace cli
