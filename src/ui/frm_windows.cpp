#include "ui/frm_about.h"
#include "ui/frm_com.h"
#include "ui/frm_eeprom.h"
#include "ui/frm_index.h"
#include "ui/frm_main.h"
#include "ui/frm_msg.h"
#include "ui/frm_program.h"
#include "ui/frm_verify.h"
#include "ui/qt_screen.h"
#include "ui/windows.h"
#include "update/dialog_update.h"

void RegisterWindows(QtScreen& screen) {
    screen.registerWindow(QStringLiteral("frmMain"), [](QtScreen&) { return new frmMain; });
    screen.registerWindow(QStringLiteral("frmMsg"), [](QtScreen& s) {
        return new frmMsg(s.window(QStringLiteral("frmMain")));
    });
    screen.registerWindow(QStringLiteral("frmCom"), [](QtScreen& s) {
        return new frmCom(s.window(QStringLiteral("frmMain")));
    });
    screen.registerWindow(QStringLiteral("frmAbout"), [](QtScreen& s) {
        return new frmAbout(s.window(QStringLiteral("frmMain")));
    });
    screen.registerWindow(QStringLiteral("frmProgram"), [](QtScreen& s) {
        return NewProgramWindow(s.window(QStringLiteral("frmMain")));
    });
    screen.registerWindow(QStringLiteral("frmEEprom"), [](QtScreen& s) {
        return NewEepromWindow(s.window(QStringLiteral("frmMain")));
    });
    screen.registerWindow(QStringLiteral("frmVerify"), [](QtScreen& s) {
        return NewVerifyWindow(s.window(QStringLiteral("frmMain")));
    });
    // Top-level and not owned: it stays open beside the main window.
    screen.registerWindow(QStringLiteral("frmIndex"), [](QtScreen&) { return new frmIndex; });
    screen.registerWindow(QStringLiteral("Dialog_Update"), [](QtScreen& s) {
        return new Dialog_Update(s.window(QStringLiteral("frmMain")));
    });
}
