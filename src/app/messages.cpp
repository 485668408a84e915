#include "app/messages.h"

#include "app/clock.h"
#include "app/screen.h"
#include "app/state.h"
#include "app/trace.h"

namespace app {

namespace {
Screen& screen() { return *state().screen; }

void OpenMessageDialog() {
    Screen& s = screen();
    s.load(kMessageWindow);
    const TwipsRect main = s.geometry(QStringLiteral("frmMain"));
    TwipsRect place = s.geometry(kMessageWindow);
    place.left = main.left + 500;
    place.top = main.top + static_cast<float>(main.height) / 4.0f;
    s.setGeometry(kMessageWindow, place);
    for (const char* button : {"Cmd_oks", "Cmd_okm", "Cmd_cancels"})
        s.setControlVisible(kMessageWindow + u'.' + QLatin1String(button), false);
    s.show(kMessageWindow);
}
}  // namespace

QString MsgControl(const QString& name) {
    if (!screen().isLoaded(kMessageWindow)) OpenMessageDialog();
    return kMessageWindow + u'.' + name;
}

void ShowMessage(int mode, const QString& text) {
    Screen& s = screen();
    s.setControlVisible(MsgControl(QStringLiteral("Cmd_cancels")), false);
    s.setControlVisible(MsgControl(QStringLiteral("Cmd_okm")), mode == 1);
    s.setControlVisible(MsgControl(QStringLiteral("Cmd_oks")), false);
    if (mode == 1) s.setControlVisible(MsgControl(QStringLiteral("ProgBar")), false);
    s.setText(MsgControl(QStringLiteral("txtMsg")), text);
    s.show(kMessageWindow);
    if (mode == 1) s.setFocus(MsgControl(QStringLiteral("Cmd_okm")));
    YieldOnce();
    AppendTrace(text);
}

void ShowResult(const QString& text) {
    TraceLine(1, text);
    ShowMessage(1, text);
}

void CloseMessage() {
    if (screen().isLoaded(kMessageWindow)) screen().unload(kMessageWindow);
}

void ShowCommError() {
    Screen& s = screen();
    s.setText(MsgControl(QStringLiteral("txtMsg")), QStringLiteral("通信エラーが発生しました。"));
    s.setControlVisible(MsgControl(QStringLiteral("Cmd_cancels")), false);
    s.setControlVisible(MsgControl(QStringLiteral("Cmd_oks")), false);
    s.setControlVisible(MsgControl(QStringLiteral("Cmd_okm")), true);
    s.setControlVisible(MsgControl(QStringLiteral("ProgBar")), false);
}

void Pause(double seconds) {
    Clock& clock = *state().clock;
    clock.waitUntil(clock.now() + seconds);
}

void YieldOnce() { state().clock->yieldOnce(); }

void frmMsg_Button_Click() { CloseMessage(); }

}  // namespace app
