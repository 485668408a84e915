#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "actions/event_handlers.h"
#include "actions/com_port.h"
#include "actions/device_index.h"
#include "actions/help.h"
#include "actions/window_layout.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"
#include "update/update_commands.h"

namespace ui {

namespace {

QAction* AddItem(frmMain& main, QMenu* menu, const char* name, const char* caption,
                 void (*handler)(actions::Core& core)) {
    QAction* action = menu->addAction(frmMain::tr(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu,
                     [&core = main.core(), handler] { handler(core); });
    return action;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

const QString kWindowList = QStringLiteral("mnuWindowList");

// The frame's list of open child windows after the Window menu's own items, made anew each time
// the menu opens in place of the `old` one; choosing an entry activates that child window.
QActionGroup* FillWindowList(QMenu* menu, QMdiArea* area, QActionGroup* old) {
    if (old) {
        qDeleteAll(old->actions());
        delete old;
    }
    auto* list = new QActionGroup(menu);
    list->setObjectName(kWindowList);
    QList<QMdiSubWindow*> open = area->subWindowList();
    open.removeIf([](const QMdiSubWindow* sub) { return !sub->isVisible(); });
    if (!open.isEmpty()) list->addAction(menu->addSeparator());
    int number = 1;
    for (QMdiSubWindow* sub : open) {
        QAction* entry =
            menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(sub == area->activeSubWindow());
        list->addAction(entry);
        QObject::connect(entry, &QAction::triggered, sub, [area, sub] {
            if (sub->isMinimized()) sub->showNormal();
            area->setActiveSubWindow(sub);
        });
    }
    return list;
}

void AddWindowMenu(frmMain& main) {
    QMenu* menu = main.menu(MainMenu::Window);
    AddItem(main, menu, "mmudeviceIndex",
            QT_TRANSLATE_NOOP("ui::frmMain", "デバイスインデックスウインドウを開く"),
            actions::mmudeviceIndex_Click);
    AddItem(main, menu, "mmuOpenProgramWindow",
            QT_TRANSLATE_NOOP("ui::frmMain", "プログラムメモリウインドウを開く"),
            actions::mmuOpenProgramWindow_Click);
    AddItem(main, menu, "mmuOpenEEpromWindow",
            QT_TRANSLATE_NOOP("ui::frmMain", "EEPROMデータメモリウインドウを開く"),
            actions::mmuOpenEEpromWindow_Click);
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, area = main.mdiArea(), list = QPointer<QActionGroup>()]() mutable {
                         list = FillWindowList(menu, area, list);
                     });
}

void AddHelpMenu(frmMain& main) {
    QMenu* menu = main.menu(MainMenu::Help);
    AddItem(main, menu, "mmuIndex",
            QT_TRANSLATE_NOOP("ui::frmMain", "デバイスの挿入位置について(&8)"),
            actions::mmuIndex_Click);
    AddSeparator(menu, "mnuHelpBar1");
    AddItem(main, menu, "mnuFirmwareUpdate",
            QT_TRANSLATE_NOOP("ui::frmMain", "ファームウエアのアップデート"),
            [](actions::Core& core) { actions::mnuFirmwareUpdate_Click(core); });
    AddSeparator(menu, "mnuHelpBar2");
    AddItem(main, menu, "mnuHelpSub", QT_TRANSLATE_NOOP("ui::frmMain", "ヘルプ(&H)"),
            actions::mnuHelpSub_Click);
    AddItem(main, menu, "mnuHelpAbout", QT_TRANSLATE_NOOP("ui::frmMain", "バージョン情報(&A)"),
            actions::mnuHelpAbout_Click);
}

}  // namespace

void AddWindowsMenus(frmMain& main) {
    QMenu* file = main.menu(MainMenu::File);
    if (!file->isEmpty()) file->addSeparator();
    // The close box's way out: a running operation unwinds first, then the program closes.
    QAction* exit = file->addAction(frmMain::tr("終了(&X)"));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    QObject::connect(exit, &QAction::triggered, &main, &QWidget::close);
    AddItem(main, main.menu(MainMenu::Option), "mmuCominucation",
            QT_TRANSLATE_NOOP("ui::frmMain", "COMポート選択(&C)"), actions::mmuCominucation_Click);
    AddWindowMenu(main);
    AddHelpMenu(main);
}

}  // namespace ui
