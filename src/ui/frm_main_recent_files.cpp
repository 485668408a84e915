#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "actions/recent_files.h"
#include "actions/run_as_operation.h"
#include "image/elf_reader.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace ui {

namespace {

const QString kRecentMenu = QStringLiteral("mnuFileRecent");

// The file commands that open a file by name run as the one operation of their time.
void Open(actions::Core& core, void (*open)(actions::Core&, const QString&), const QString& path) {
    actions::RunAsOperation(core, [&core, open, &path] { open(core, path); });
}

// Code, data and ELF files, by their name or (an ELF file without its usual suffix) by content.
bool IsOpenable(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* known : {"hex", "rom", "eep", "elf"})
        if (suffix == QLatin1String(known)) return true;
    return image::IsElfFile(path);
}

// The one local file a drag carries, when it is a file the open command takes.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).isFile() && IsOpenable(path) ? path : QString();
}

// A code, data or ELF file dropped on the main window opens as the open command opens it.
class FileDrop final : public QObject {
public:
    explicit FileDrop(frmMain& main) : QObject(&main), core_(main.core()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!DroppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return true;
            drop->acceptProposedAction();
            Open(core_, actions::OpenFile, path);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    actions::Core& core_;
};

// The list as the settings hold it now, made anew each time the menu opens.
void FillRecentMenu(QMenu* menu, actions::Core& core) {
    menu->clear();
    const QStringList files = actions::RecentFiles(core);
    if (files.isEmpty()) {
        menu->addAction(frmMain::tr("（なし）"))->setEnabled(false);
        return;
    }
    int number = 1;
    for (const QString& file : files) {
        // An "&" of the path is shown, not taken for an access key.
        QString shown = file;
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(shown));
        QObject::connect(entry, &QAction::triggered, menu,
                         [&core, file] { Open(core, actions::OpenRecentFile, file); });
    }
}

}  // namespace

void AddRecentFiles(frmMain& main) {
    QMenu* file = main.menu(MainMenu::File);
    file->addSeparator();
    QMenu* recent = file->addMenu(frmMain::tr("最近使ったファイル(&R)"));
    recent->setObjectName(kRecentMenu);
    recent->menuAction()->setObjectName(kRecentMenu + QStringLiteral("Action"));
    QObject::connect(recent, &QMenu::aboutToShow, recent,
                     [recent, &core = main.core()] { FillRecentMenu(recent, core); });
    main.setAcceptDrops(true);
    main.installEventFilter(new FileDrop(main));
}

}  // namespace ui
