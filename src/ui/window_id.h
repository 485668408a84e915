#pragma once

#include <QString>

namespace ui {

// The program's windows, as the window registry knows them.
enum class WindowId {
    frmMain,
    frmMsg,
    frmCom,
    frmAbout,
    frmProgram,
    frmEEprom,
    frmVerify,
    frmIndex,
    Dialog_Update,
};

// The window's name ("frmMain", ...): its object name, which tests and UI automation find it by.
QString WindowName(WindowId window);

}  // namespace ui
