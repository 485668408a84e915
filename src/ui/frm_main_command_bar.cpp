#include <QPushButton>

#include "actions/main_commands.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"
#include "ui/twips.h"

namespace ui {

namespace {

struct CommandButton {
    const char* name;
    const char* caption;
    double left;
    double top;
    double height;
    void (*handler)(actions::Core& core);
    const char* tooltip;
};

constexpr double kButtonWidth = 1200;
constexpr double kTopRow = 45;
constexpr double kTopRowHeight = 780;
// The top row ends at 45 + 780 = 825, and this row ends at 1455, above the device frame at 1530.
constexpr double kBottomRow = 945;
constexpr double kBottomRowHeight = 510;

// Two rows of four at the top of Picture1, in tab order.
constexpr CommandButton kButtons[] = {
    {"Cmd_btn_open", QT_TRANSLATE_NOOP("ui::frmMain", "開く(&O)"), 90, kTopRow, kTopRowHeight,
     actions::Cmd_btn_open_Click, nullptr},
    {"Cmd_btn_save", QT_TRANSLATE_NOOP("ui::frmMain", "保存(&S)"), 1305, kTopRow, kTopRowHeight,
     actions::Cmd_btn_save_Click, nullptr},
    {"Cmd_btn_reload", QT_TRANSLATE_NOOP("ui::frmMain", "再ロード(&L)"), 2520, kTopRow,
     kTopRowHeight, actions::Cmd_btn_reload_Click,
     QT_TRANSLATE_NOOP("ui::frmMain", "HEXファイルの再ロード")},
    {"Cmd_btn_comselect", QT_TRANSLATE_NOOP("ui::frmMain", "通信(&C)"), 3735, kTopRow,
     kTopRowHeight, actions::Cmd_btn_comselect_Click, nullptr},
    {"Cmd_btn_read", QT_TRANSLATE_NOOP("ui::frmMain", "リード(&R)"), 90, kBottomRow,
     kBottomRowHeight, actions::Cmd_btn_read_Click, nullptr},
    {"Cmd_btn_program", QT_TRANSLATE_NOOP("ui::frmMain", "ﾌﾟﾛｸﾞﾗﾑ(&P)"), 1305, kBottomRow,
     kBottomRowHeight, actions::Cmd_btn_program_Click, nullptr},
    {"Cmd_btn_verify", QT_TRANSLATE_NOOP("ui::frmMain", "ﾍﾞﾘﾌｧｲ(&V)"), 2520, kBottomRow,
     kBottomRowHeight, actions::Cmd_btn_verify_Click, nullptr},
    {"Cmd_btn_erase", QT_TRANSLATE_NOOP("ui::frmMain", "イレース(&E)"), 3735, kBottomRow,
     kBottomRowHeight, actions::Cmd_btn_erase_Click, nullptr},
};

}  // namespace

CommandBarControls AddCommandBar(frmMain& main) {
    CommandBarControls controls;
    for (const CommandButton& spec : kButtons) {
        auto* button = new QPushButton(frmMain::tr(spec.caption), main.panel());
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(twips::toPixels(spec.left, spec.top, kButtonWidth, spec.height));
        if (spec.tooltip) button->setToolTip(frmMain::tr(spec.tooltip));
        // Clicks while another command runs are ignored by the command itself; the buttons keep
        // their look.
        QObject::connect(button, &QPushButton::clicked, button,
                         [&core = main.core(), handler = spec.handler] { handler(core); });
        controls.buttons << button;
        if (spec.handler == actions::Cmd_btn_reload_Click) controls.reload = button;
    }
    return controls;
}

}  // namespace ui
