#include "common/messages.h"

#include "common/clock.h"
#include "common/state.h"
#include "common/trace.h"

namespace app {

namespace {
views::MessageDialog& dialog() { return *state().services.views.message; }
}  // namespace

void ShowMessage(MessageLayout layout, const QString& text) {
    dialog().show(layout, text);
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
    Clock& clock = *state().services.clock;
    clock.waitUntil(clock.now() + seconds);
}

void YieldOnce() { state().services.clock->yieldOnce(); }

void frmMsg_Button_Click() { CloseMessage(); }

}  // namespace app
