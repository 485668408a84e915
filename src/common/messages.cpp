#include "common/messages.h"

#include "common/cancel_request.h"
#include "common/clock.h"
#include "common/state.h"
#include "common/trace.h"

namespace app {

namespace {
views::MessageDialog& dialog() { return *state().views.message; }
}  // namespace

void ShowMessage(MessageLayout layout, const QString& text) {
    dialog().show(layout, text);
    // A stop already asked for is on its way: 中止 is not offered again.
    if (layout == MessageLayout::Progress && CancelRequested()) dialog().withdrawCancel();
    YieldOnce();
    AppendTrace(text);
}

void ShowResult(const QString& text) {
    TraceLine(views::Panel::Message, text);
    ShowMessage(MessageLayout::Result, text);
}

void CloseMessage() { dialog().close(); }

void ShowCommError() {
    views::MessageDialog& d = dialog();
    d.setText(QStringLiteral("通信エラーが発生しました。"));
    d.showOk();
    d.setProgressVisible(false);
}

void Pause(double seconds) {
    Clock& clock = *state().clock;
    clock.waitUntil(clock.now() + seconds);
}

void YieldOnce() { state().clock->yieldOnce(); }

void frmMsg_Button_Click() { CloseMessage(); }

}  // namespace app
