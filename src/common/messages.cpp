#include "common/messages.h"

#include <QCoreApplication>

#include "common/clock.h"
#include "common/trace.h"

namespace common {

namespace {
views::MessageDialog& dialog(Core& core) { return *core.services.views.message; }
}  // namespace

void ShowMessage(Core& core, MessageLayout layout, const QString& text) {
    dialog(core).show(layout, text);
    // A stop already asked for is on its way: 中止 is not offered again.
    if (layout == MessageLayout::Progress && core.operation.CancelRequested)
        dialog(core).withdrawCancel();
    YieldOnce(core);
    AppendTrace(core, text);
}

void ShowResult(Core& core, const QString& text) {
    TraceLine(core, views::Panel::Message, text);
    ShowMessage(core, MessageLayout::Result, text);
}

void CloseMessage(Core& core) { dialog(core).close(); }

void ShowCommError(Core& core) {
    views::MessageDialog& d = dialog(core);
    d.setText(QCoreApplication::translate("common", "通信エラーが発生しました。"));
    d.showOk();
    d.setProgressVisible(false);
}

void Pause(Core& core, double seconds) {
    Clock& clock = *core.services.clock;
    clock.waitUntil(clock.now() + seconds);
}

void YieldOnce(Core& core) { core.services.clock->yieldOnce(); }

}  // namespace common
