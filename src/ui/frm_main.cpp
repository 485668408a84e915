#include "ui/frm_main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

#include "actions/main_commands.h"
#include "actions/window_layout.h"
#include "devices/signature_check.h"
#include "ui/frm_main_parts.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace {
const QString kPanelPrefix = QStringLiteral("sbStatusBarPanel");
// How often a close waits for a running operation to end.
constexpr int kCloseRetryMs = 50;

struct PanelSpec {
    const char* text;
    const char* tooltip;
    int stretch;
};
constexpr PanelSpec kPanels[] = {
    {"メッセージ", "", 1},
    {devices::kUnreadSignature, "Device Signeture Vender : Famiry : Part Number", 0},
    {"Firmware Version", "Firmware Version", 0},
    {"COM?", "通信ポート", 0},
    {"処理時間", "", 0},
};
}  // namespace

frmMain::frmMain(ui::Core& core) : core_(core) {
    setObjectName(kMainWindow);
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("MDIForm"));
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    buildPanel();
    layout->addWidget(panel_, 0);
    buildStatusBar();
    buildMenuBar();
    AddFusePanel(*this);
    AddCommandBar(*this);
    AddCommandMenus(*this);
    AddFileWatch(*this);
    AddFileMenu(*this);
    AddRecentFiles(*this);
    AddModifyFrame(*this);
    AddWindowsMenus(*this);
    AddTabOrder(*this);
}

void frmMain::buildMenuBar() {
    const struct {
        const char* name;
        const char* caption;
    } menus[] = {{"mnuFile", "ファイル(&F)"},
                 {"mnuOption", "オプション(&T)"},
                 {"mnuWindow", "ウインドウ(&W)"},
                 {"mnuHelp", "ヘルプ(&H)"}};
    for (const auto& m : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name) + QStringLiteral("Action"));
    }
}

QMenu* frmMain::menu(const char* name) const {
    return menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
}

void frmMain::buildPanel() {
    panel_ = new QWidget(centralWidget());
    panel_->setObjectName(QStringLiteral("Picture1"));
    panel_->setFixedWidth(twips::toPixelsX(5070));
    buildDeviceFrame();
}

void frmMain::buildDeviceFrame() {
    auto* frame = new QGroupBox(QStringLiteral("デバイス選択"), panel_);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips::toPixels(90, 1530, 4875, 780));
    auto* list = new QComboBox(frame);
    list->setObjectName(QStringLiteral("Combo_device"));
    list->setAccessibleName(QStringLiteral("デバイス選択"));
    list->setGeometry(twips::toPixels(120, 300, 4635, 360));
}

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    int number = 1;
    for (const PanelSpec& spec : kPanels) {
        auto* panel = new QLabel(QString::fromUtf8(spec.text), bar);
        panel->setObjectName(QStringLiteral("sbStatusBarPanel%1").arg(number));
        panel->setToolTip(QString::fromUtf8(spec.tooltip));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(twips::toPixelsX(spec.stretch ? 2000 : 1300));
        panel->installEventFilter(this);
        bar->addPermanentWidget(panel, spec.stretch);
        ++number;
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched->objectName() == kPanelPrefix + u'1') {
        // A status text longer than panel 1 shows whole where the pointer rests on it.
        auto* panel = static_cast<QLabel*>(watched);
        if (panel->fontMetrics().horizontalAdvance(panel->text()) > panel->contentsRect().width())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), panel->text(), panel);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        if (name.startsWith(kPanelPrefix))
            ui::sbStatusBar_PanelClick(
                core_, static_cast<views::Panel>(name.mid(kPanelPrefix.size()).toInt()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A running operation unwinds first (its waits now fail); the close then comes back.
    if (ui::DeferCloseWhileBusy(core_)) {
        event->ignore();
        QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
        return;
    }
    ui::frmMain_QueryUnload(core_);
    ui::frmMain_Unload(core_);
    event->accept();
}
