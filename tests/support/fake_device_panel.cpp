#include "support/fake_device_panel.h"

#include <gtest/gtest.h>

using views::PanelList;

namespace {
bool InList(int index, const QStringList& items) { return index >= 0 && index < items.size(); }
}  // namespace

const FakeDevicePanel::List& FakeDevicePanel::list(PanelList list) const {
    static const List kNone;
    const auto it = lists.find(list);
    if (it != lists.end()) return it->second;
    ADD_FAILURE() << "panel list " << static_cast<int>(list) << " was never filled";
    return kNone;
}

QString FakeDevicePanel::shownItem(PanelList list) const {
    const List& l = this->list(list);
    return l.items.value(l.index);
}

void FakeDevicePanel::pick(PanelList list, int index) {
    fileValues.clear();
    List* l = filled(list);
    if (!l) return;
    if (!InList(index, l->items)) {
        ADD_FAILURE() << "no item " << index << " to pick in panel list " << static_cast<int>(list);
        return;
    }
    l->index = index;
}

void FakeDevicePanel::setDeviceList(const QStringList& names) {
    deviceList = names;
    shownDevice = -1;
}

void FakeDevicePanel::showSelectedDevice(int index) {
    if (index != -1 && !InList(index, deviceList)) {
        ADD_FAILURE() << "device " << index << " is not in the device list";
        return;
    }
    shownDevice = index;
}

void FakeDevicePanel::showMemorySizes(const QString& program, const QString& eeprom) {
    programSize = program;
    eepromSize = eeprom;
}

void FakeDevicePanel::setListItems(PanelList list, const QStringList& items) {
    fileValues.clear();
    List& l = lists[list];
    l.items = items;
    l.index = -1;
}

void FakeDevicePanel::selectListItem(PanelList list, int index) {
    fileValues.clear();
    List* l = filled(list);
    if (!l) return;
    if (!InList(index, l->items)) {
        ADD_FAILURE() << "no item " << index << " to select in panel list "
                      << static_cast<int>(list);
        return;
    }
    l->index = index;
}


void FakeDevicePanel::setListEnabled(PanelList list, bool enabled) {
    if (List* l = filled(list)) l->enabled = enabled;
}

void FakeDevicePanel::setListVisible(PanelList list, bool visible) {
    if (List* l = filled(list)) l->visible = visible;
}

void FakeDevicePanel::setCommandEnabled(views::PanelCommand command, bool enabled) {
    (command == views::PanelCommand::ReadLockFuse ? readCommandEnabled : writeCommandEnabled) =
        enabled;
}

FakeDevicePanel::List* FakeDevicePanel::filled(PanelList list) {
    const auto it = lists.find(list);
    if (it != lists.end()) return &it->second;
    ADD_FAILURE() << "panel list " << static_cast<int>(list) << " was never filled";
    return nullptr;
}
