#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "actions/file_commands.h"
#include "actions/run_as_operation.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace ui {

namespace {

struct FileMenuItem {
    const char* name;
    const char* caption;
    void (*handler)(actions::Core& core);
    QKeyCombination shortcut;
    bool separatorBefore;
};

// Marks an item without a shortcut; the loop compares against it and then leaves the action's
// shortcut unset.
constexpr QKeyCombination kNoShortcut{};

const FileMenuItem kFileMenu[] = {
    {"mnuFileOpen", QT_TRANSLATE_NOOP("ui::frmMain", "コード/データファイルを開く(&O)"),
     actions::mnuFileOpen_Click, Qt::CTRL | Qt::Key_O, false},
    {"mnuFileOpenCode", QT_TRANSLATE_NOOP("ui::frmMain", "コードファイルを開く"),
     actions::mnuFileOpenCode_Click, kNoShortcut, false},
    {"mnuFileOpenData", QT_TRANSLATE_NOOP("ui::frmMain", "データファイルを開く"),
     actions::mnuFileOpenData_Click, kNoShortcut, false},
    {"mnuFileSave", QT_TRANSLATE_NOOP("ui::frmMain", "上書き保存(&S)"), actions::mnuFileSave_Click,
     kNoShortcut, true},
    // Ctrl+S saves under a new name, not over the loaded pair.
    {"mnuFileSaveAs", QT_TRANSLATE_NOOP("ui::frmMain", "コード/データファイルを別名で保存(&A)"),
     actions::mnuFileSaveAs_Click, Qt::CTRL | Qt::Key_S, false},
    {"mnuFileSaveAsCode", QT_TRANSLATE_NOOP("ui::frmMain", "コードファイルを別名で保存"),
     actions::mnuFileSaveAsCode_Click, kNoShortcut, false},
    {"mnuFileSaveAsData", QT_TRANSLATE_NOOP("ui::frmMain", "データファイルを別名で保存"),
     actions::mnuFileSaveAsData_Click, kNoShortcut, false},
};

}  // namespace

void AddFileMenu(frmMain& main) {
    QMenu* menu = main.menu(MainMenu::File);
    for (const FileMenuItem& item : kFileMenu) {
        if (item.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(frmMain::tr(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.shortcut != kNoShortcut) action->setShortcut(QKeySequence(item.shortcut));
        // A file command is ignored while a device operation runs.
        QObject::connect(action, &QAction::triggered, menu,
                         [&core = main.core(), handler = item.handler] {
                             actions::RunAsOperation(core, [&core, handler] { handler(core); });
                         });
    }
}

}  // namespace ui
