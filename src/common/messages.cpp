#include "common/messages.h"

#include <QCoreApplication>

#include "common/clock.h"
#include "common/trace.h"

namespace common {

void ShowMessage(Core& core, views::MessageDialog& dialog, MessageLayout layout,
                 const QString& text) {
    dialog.show(layout, text);
    // A stop already asked for is on its way: 中止 is not offered again.
    if (layout == MessageLayout::Progress && core.operation.CancelRequested)
        dialog.withdrawCancel();
    YieldOnce(*core.services.clock);
    AppendTrace(core, text);
}

void ShowResult(Core& core, views::MessageDialog& dialog, const QString& text) {
    TraceLine(core, views::Panel::Message, text);
    ShowMessage(core, dialog, MessageLayout::Result, text);
}

void ShowCommError(views::MessageDialog& dialog) {
    dialog.setText(QCoreApplication::translate("common", "通信エラーが発生しました。"));
    dialog.showOk();
    dialog.setProgressVisible(false);
}

void Pause(Clock& clock, double seconds) { clock.waitUntil(clock.now() + seconds); }

void YieldOnce(Clock& clock) { clock.yieldOnce(); }

}  // namespace common
