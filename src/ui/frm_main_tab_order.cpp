#include <QWidget>
#include <array>

#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace {
// Picture1 top to bottom: the command buttons row by row, the device list, the fuse lists
// column by column, the lock list and its buttons, then the buffer-editing frame. The parts are
// built in another order, which made Tab start in the fuse panel and jump back up to the buttons.
constexpr std::array kTabOrder = {
    "Cmd_btn_open",    "Cmd_btn_save",    "Cmd_btn_reload", "Cmd_btn_comselect", "Cmd_btn_read",
    "Cmd_btn_program", "Cmd_btn_verify",  "Cmd_btn_erase",  "Combo_device",      "Combo_SUT",
    "Combo_CKOPT",     "Combo_PLLCK",     "Combo_EESAVE",   "Combo_BODLEVEL",    "Combo_BODEN",
    "Combo_CKSEL",     "Combo_RSTDISABL", "Combo_RCEN",     "Combo_FSTRT",       "Combo_LockBit",
    "cmdFuseRead",     "cmdFuseWrite",    "txtAddress",     "txtData",           "OptionProgram",
    "OptionEeprom",    "CmdRead",         "CmdWrite",
};
}  // namespace

void AddTabOrder(frmMain& main) {
    QWidget* previous = nullptr;
    for (const char* name : kTabOrder) {
        auto* control = main.findChild<QWidget*>(QString::fromLatin1(name));
        if (!control) continue;
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
