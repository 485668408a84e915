#include "ui/dialog_update.h"
#include "ui/frm_about.h"
#include "ui/frm_com.h"
#include "ui/frm_eeprom.h"
#include "ui/frm_index.h"
#include "ui/frm_main.h"
#include "ui/frm_msg.h"
#include "ui/frm_program.h"
#include "ui/frm_verify.h"
#include "ui/window_registry.h"
#include "ui/windows.h"

void RegisterWindows(WindowRegistry& windows, actions::Core& core) {
    windows.registerWindow(kMainWindow, [&core](WindowRegistry&) { return new frmMain(core); });
    windows.registerWindow(QStringLiteral("frmMsg"), [&core](WindowRegistry& s) {
        return new frmMsg(core, s.window(kMainWindow));
    });
    windows.registerWindow(QStringLiteral("frmCom"), [&core](WindowRegistry& s) {
        return new frmCom(core, s.window(kMainWindow));
    });
    windows.registerWindow(QStringLiteral("frmAbout"), [&core](WindowRegistry& s) {
        return new frmAbout(core, s.window(kMainWindow));
    });
    windows.registerWindow(QStringLiteral("frmProgram"), [](WindowRegistry& s) {
        return NewProgramWindow(s.window(kMainWindow));
    });
    windows.registerWindow(QStringLiteral("frmEEprom"), [](WindowRegistry& s) {
        return NewEepromWindow(s.window(kMainWindow));
    });
    windows.registerWindow(QStringLiteral("frmVerify"), [&core](WindowRegistry& s) {
        return NewVerifyWindow(core, s.window(kMainWindow));
    });
    // Top-level and not owned: it stays open beside the main window.
    windows.registerWindow(QStringLiteral("frmIndex"),
                           [](WindowRegistry&) { return new frmIndex; });
    windows.registerWindow(QStringLiteral("Dialog_Update"), [&core](WindowRegistry& s) {
        return new Dialog_Update(core, s.window(kMainWindow));
    });
}
