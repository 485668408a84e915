#include "ui/frm_main.h"
#include "ui/frm_msg.h"
#include "ui/qt_screen.h"
#include "ui/windows.h"

void RegisterWindows(QtScreen& screen) {
    screen.registerWindow(QStringLiteral("frmMain"), [](QtScreen&) { return new frmMain; });
    screen.registerWindow(QStringLiteral("frmMsg"),
                          [](QtScreen& s) { return new frmMsg(s.window(QStringLiteral("frmMain"))); });
}
