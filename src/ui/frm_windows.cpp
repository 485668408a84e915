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

namespace ui {

void RegisterWindows(WindowRegistry& windows, actions::Core& core) {
    windows.registerWindow(WindowId::frmMain,
                           [&core](WindowRegistry&) { return new frmMain(core); });
    windows.registerWindow(WindowId::frmMsg, [&core](WindowRegistry& s) {
        return new frmMsg(core, s.window<frmMain>());
    });
    windows.registerWindow(WindowId::frmCom, [&core](WindowRegistry& s) {
        return new frmCom(core, s.window<frmMain>());
    });
    windows.registerWindow(WindowId::frmAbout, [&core](WindowRegistry& s) {
        return new frmAbout(core, s.window<frmMain>());
    });
    windows.registerWindow(WindowId::frmProgram,
                           [](WindowRegistry& s) { return NewProgramWindow(s.window<frmMain>()); });
    windows.registerWindow(WindowId::frmEEprom,
                           [](WindowRegistry& s) { return NewEepromWindow(s.window<frmMain>()); });
    windows.registerWindow(WindowId::frmVerify, [&core](WindowRegistry& s) {
        return NewVerifyWindow(core, s.window<frmMain>());
    });
    // Top-level and not owned: it stays open beside the main window.
    windows.registerWindow(WindowId::frmIndex, [](WindowRegistry&) { return new frmIndex; });
    windows.registerWindow(WindowId::Dialog_Update, [&core](WindowRegistry& s) {
        return new Dialog_Update(core, s.window<frmMain>());
    });
}

}  // namespace ui
