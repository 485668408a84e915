#include "cli/terminal_device_panel.h"

namespace cli {

using views::PanelList;

const TerminalDevicePanel::List& TerminalDevicePanel::list(PanelList list) const {
    static const List kNone;
    const auto it = lists_.find(list);
    return it != lists_.end() ? it->second : kNone;
}

QString TerminalDevicePanel::shownItem(PanelList list) const {
    const List& l = this->list(list);
    return l.items.value(l.index);
}

void TerminalDevicePanel::setListItems(PanelList list, const QStringList& items) {
    List& l = lists_[list];
    l.items = items;
    l.index = -1;
}

void TerminalDevicePanel::selectListItem(PanelList list, int index) {
    List& l = lists_[list];
    if (index >= 0 && index < l.items.size()) l.index = index;
}

int TerminalDevicePanel::selectedListItem(PanelList list) const { return this->list(list).index; }

}  // namespace cli
