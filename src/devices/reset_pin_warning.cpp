#include "devices/reset_pin_warning.h"

#include <QCoreApplication>

#include "common/messages.h"
#include "devices/catalogue.h"

namespace devices {

namespace {
QString resetPinWarningText() {
    return QCoreApplication::translate(
        "devices",
        "ＰＢ５またはＰＢ７リセット機能の無効「PB5:I/O」または「PB7:I/"
        "O」を選択しライトした場合、そのデバイスは、このプログラマ(Low-voltage Serial Programming "
        "mode)"
        "ではアクセスできなくなります。ＯＴＰデバイスと同じ扱いとなりますので注意してください。");
}

// An index outside the items chooses none, as the window's list then shows none.
void RecordChoice(Selection& selection, views::PanelList list, int index) {
    ListChoice& choice = ChoiceOf(selection, list);
    choice.index = index >= 0 && index < choice.items.size() ? index : -1;
}
}  // namespace

void WarnOfResetPinChoice(Core& core) {
    if (ChoiceOf(core.selection, views::PanelList::Rstdisbl).index != 0) return;
    const DeviceEntry* entry = core.selection.SelectedDevice;
    if (!entry || !entry->resetPinWarning) return;
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        resetPinWarningText());
}

void SetPanelListItems(Selection& selection, views::DevicePanel& panel, views::PanelList list,
                       const QStringList& items) {
    ChoiceOf(selection, list) = {items, -1};
    panel.setListItems(list, items);
}

void SetPanelListIndex(Selection& selection, views::DevicePanel& panel, views::PanelList list,
                       int index) {
    RecordChoice(selection, list, index);
    panel.selectListItem(list, index);
}

void SelectPanelListIndex(Core& core, views::PanelList list, int index) {
    SetPanelListIndex(core.selection, *core.services.views.device, list, index);
    if (list == views::PanelList::Rstdisbl) WarnOfResetPinChoice(core);
}

void ChoosePanelListItem(Core& core, views::PanelList list, int index) {
    RecordChoice(core.selection, list, index);
    if (list == views::PanelList::Rstdisbl) WarnOfResetPinChoice(core);
}

}  // namespace devices
