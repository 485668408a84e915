#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "actions/file_watch.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace ui {

namespace {

QString ChangedMarkText() { return frmMain::tr(" ＊"); }
QString ChangedFilesText() { return frmMain::tr("変更されたファイル : "); }

// The reload button and menu item as the command bar and menus made them.
struct ReloadCommand {
    QPushButton* button;
    QAction* item;
    QString caption;
    QString tooltip;
    QString menuCaption;
};

// Marked while a loaded file has changed on disk, with the changed files in the tooltips and the
// button's description.
void MarkReload(const ReloadCommand& reload, const QStringList& files) {
    const bool changed = !files.isEmpty();
    const QString names = changed ? ChangedFilesText() + files.join(u'\n') : QString();
    reload.button->setText(changed ? reload.caption + ChangedMarkText() : reload.caption);
    QFont font = reload.button->font();
    font.setBold(changed);
    reload.button->setFont(font);
    reload.button->setToolTip(changed ? names : reload.tooltip);
    reload.button->setAccessibleDescription(names);
    reload.item->setText(changed ? reload.menuCaption + ChangedMarkText() : reload.menuCaption);
    reload.item->setToolTip(names);
}

}  // namespace

void AddFileWatch(frmMain& main) {
    actions::Core& core = main.core();
    QAction* autoReload =
        main.menu(MainMenu::Option)->addAction(frmMain::tr("書込み前に自動再ロード"));
    autoReload->setObjectName(QStringLiteral("mnuAutoReload"));
    autoReload->setCheckable(true);
    autoReload->setChecked(actions::AutoReloadEnabled(core));
    QObject::connect(autoReload, &QAction::toggled, autoReload,
                     [&core](bool on) { actions::SetAutoReload(core, on); });

    QPushButton* button = main.commandBar().reload;
    QAction* item = main.reloadItem();
    if (!core.fileWatch) return;
    const ReloadCommand reload{button, item, button->text(), button->toolTip(), item->text()};
    QObject::connect(core.fileWatch, &actions::FileWatch::changedFilesChanged, &main,
                     [reload](const QStringList& files) { MarkReload(reload, files); });
}

}  // namespace ui
