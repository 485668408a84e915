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

views::DevicePanel& panel(Core& core) { return *core.services.views.device; }
}  // namespace

void WarnOfResetPinChoice(Core& core) {
    if (panel(core).selectedListItem(views::PanelList::Rstdisbl) != 0) return;
    const DeviceEntry* entry = core.selection.SelectedDevice;
    if (!entry || !entry->resetPinWarning) return;
    common::ShowMessage(core, common::MessageLayout::Result, resetPinWarningText());
}

void SelectPanelListIndex(Core& core, views::PanelList list, int index) {
    panel(core).selectListItem(list, index);
    if (list == views::PanelList::Rstdisbl) WarnOfResetPinChoice(core);
}

}  // namespace devices
