#pragma once

#include <map>

#include "views/device_panel.h"

// DevicePanel as plain data: what the core has shown, empty or off before it has. A list, once
// filled, is enabled and visible as the window first shows it. A call on a list the core has not
// filled, or a selection outside a list's items, fails the test.
class FakeDevicePanel final : public views::DevicePanel {
public:
    struct List {
        QStringList items;
        int index = -1;
        bool enabled = true;
        bool visible = true;
    };

    QStringList deviceList;
    int shownDevice = -1;
    QString programSize;
    QString eepromSize;
    std::map<views::PanelList, List> lists;  // the lists the core has filled
    bool readCommandEnabled = false;
    bool writeCommandEnabled = false;
    QString calibration;
    bool fuseFieldsVisible = false;
    bool bufferEditingVisible = false;
    // The file whose values the lists are marked with; empty when unmarked.
    QString fileValues;

    // A filled list (an empty one, failing the test, when the core has not filled it).
    const List& list(views::PanelList list) const;
    // The item the list shows; empty for none.
    QString shownItem(views::PanelList list) const;
    // The user chooses `index` in the list; no handler runs.
    void pick(views::PanelList list, int index);

    void setDeviceList(const QStringList& names) override;
    void showSelectedDevice(int index) override;
    void showMemorySizes(const QString& program, const QString& eeprom) override;

    void setListItems(views::PanelList list, const QStringList& items) override;
    void selectListItem(views::PanelList list, int index) override;
    void setListEnabled(views::PanelList list, bool enabled) override;
    void setListVisible(views::PanelList list, bool visible) override;

    void setCommandEnabled(views::PanelCommand command, bool enabled) override;
    void showFileValues(const QString& fileName) override { fileValues = fileName; }
    void showCalibration(const QString& text) override { calibration = text; }
    void setFuseFieldsVisible(bool visible) override { fuseFieldsVisible = visible; }
    void setBufferEditingVisible(bool visible) override { bufferEditingVisible = visible; }

private:
    List* filled(views::PanelList list);
};
