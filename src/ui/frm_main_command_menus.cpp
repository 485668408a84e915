#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "actions/main_commands.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace ui {

QAction* AddCommandMenus(frmMain& main) {
    QAction* clear = main.menu(MainMenu::Option)->addAction(frmMain::tr("PCバッファのクリア(%T)"));
    clear->setObjectName(QStringLiteral("mnuPC_buffer_clear"));
    QObject::connect(clear, &QAction::triggered, clear,
                     [&core = main.core()] { actions::mnuPC_buffer_clear_Click(core); });

    // A top-level item of its own, after the last menu.
    QAction* reload = main.menuBar()->addAction(frmMain::tr("【HEXファイルの再ロード】"));
    reload->setObjectName(QStringLiteral("mnuReLoad"));
    QObject::connect(reload, &QAction::triggered, reload,
                     [&core = main.core()] { actions::mnuReLoad_Click(core); });
    return reload;
}

}  // namespace ui
