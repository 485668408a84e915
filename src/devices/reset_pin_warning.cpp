#include "devices/reset_pin_warning.h"

#include <QStringList>

#include "app/messages.h"
#include "app/screen.h"
#include "app/state.h"
#include "devices/panel_controls.h"

namespace devices {

namespace {
// Once RSTDISBL is programmed, the low-voltage serial programming of these chips no longer works.
const QStringList kResetPinDevices{QStringLiteral("ATtiny26L"), QStringLiteral("ATtiny15L"),
                                   QStringLiteral("ATtiny12L")};
const QString kResetPinWarning = QStringLiteral(
    "ＰＢ５またはＰＢ７リセット機能の無効「PB5:I/O」または「PB7:I/"
    "O」を選択しライトした場合、そのデバイスは、このプログラマ(Low-voltage Serial Programming "
    "mode)ではアクセスできなくなります。ＯＴＰデバイスと同じ扱いとなりますので注意してください。");
}  // namespace

void Combo_RSTDISABL_Click() {
    const Screen& screen = *app::state().screen;
    if (screen.currentIndex(kComboRstdisabl) != 0) return;
    if (!kResetPinDevices.contains(screen.text(kComboDevice))) return;
    app::ShowMessage(app::MessageLayout::Result, kResetPinWarning);
}

void SelectPanelListIndex(const QString& list, int index) {
    app::state().screen->setCurrentIndex(list, index);
    if (list == kComboRstdisabl) Combo_RSTDISABL_Click();
}

}  // namespace devices
