#include "ui/frm_main.h"

#include <QAbstractItemView>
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
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "actions/main_commands.h"
#include "actions/window_layout.h"
#include "devices/signature_check.h"
#include "ui/font_fit.h"
#include "ui/frm_main_parts.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

namespace ui {

namespace {
// The longest device names need more room than the list gives the entry it shows: that entry's
// font shrinks until it fits; the open list keeps the window's font.
void FitShownEntry(QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    const QFont font = list.parentWidget()->font();
    list.setFont(ShrunkFont(font, [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(list.currentText()) <= room;
    }));
    list.view()->setFont(font);
}

// How often a close waits for a running operation to end.
constexpr int kCloseRetryMs = 50;

struct PanelSpec {
    const char* text;
    const char* tooltip;
    // Non-zero lets the panel take spare width, and also gives it the larger minimum width.
    int stretch;
};
constexpr PanelSpec kPanels[] = {
    {QT_TRANSLATE_NOOP("ui::frmMain", "メッセージ"), "", 1},
    {devices::kUnreadSignature,
     QT_TRANSLATE_NOOP("ui::frmMain", "Device Signeture Vender : Famiry : Part Number"), 0},
    {"Firmware Version", "Firmware Version", 0},
    {"COM?", QT_TRANSLATE_NOOP("ui::frmMain", "通信ポート"), 0},
    {QT_TRANSLATE_NOOP("ui::frmMain", "処理時間"), "", 0},
};
static_assert(std::size(kPanels) == frmMain::kStatusPanelCount);
}  // namespace

frmMain::frmMain(actions::Core& core) : core_(core) {
    setObjectName(WindowName(kWindowId));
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
    fusePanel_ = AddFusePanel(*this);
    commandBar_ = AddCommandBar(*this);
    reloadItem_ = AddCommandMenus(*this);
    AddFileWatch(*this);
    AddFileMenu(*this);
    AddRecentFiles(*this);
    modifyFrame_ = AddModifyFrame(*this);
    AddWindowsMenus(*this);
    AddLanguageMenu(*this);
    AddTabOrder(*this);
}

void frmMain::buildMenuBar() {
    const struct {
        const char* name;
        const char* caption;
    } menus[] = {{"mnuFile", QT_TRANSLATE_NOOP("ui::frmMain", "ファイル(&F)")},
                 {"mnuOption", QT_TRANSLATE_NOOP("ui::frmMain", "オプション(&T)")},
                 {"mnuWindow", QT_TRANSLATE_NOOP("ui::frmMain", "ウインドウ(&W)")},
                 {"mnuHelp", QT_TRANSLATE_NOOP("ui::frmMain", "ヘルプ(&H)")}};
    static_assert(std::size(menus) == std::tuple_size_v<decltype(menus_)>);
    for (std::size_t i = 0; i < std::size(menus); ++i) {
        QMenu* menu = menuBar()->addMenu(tr(menus[i].caption));
        menu->setObjectName(QString::fromLatin1(menus[i].name));
        menu->menuAction()->setObjectName(QString::fromLatin1(menus[i].name) +
                                          QStringLiteral("Action"));
        menus_[i] = menu;
    }
}

QLabel* frmMain::statusPanel(views::Panel panel) const {
    const auto index = static_cast<std::size_t>(static_cast<int>(panel) - 1);
    return index < statusPanels_.size() ? statusPanels_[index] : nullptr;
}

void frmMain::buildPanel() {
    panel_ = new QWidget(centralWidget());
    panel_->setObjectName(QStringLiteral("Picture1"));
    panel_->setFixedWidth(twips::toPixelsX(5070));
    buildDeviceFrame();
}

void frmMain::buildDeviceFrame() {
    auto* frame = new QGroupBox(tr("デバイス選択"), panel_);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips::toPixels(90, 1530, 4875, 780));
    auto* list = new QComboBox(frame);
    deviceList_ = list;
    list->setObjectName(QStringLiteral("Combo_device"));
    list->setAccessibleName(tr("デバイス選択"));
    list->setGeometry(twips::toPixels(120, 300, 4635, 360));
    connect(list, &QComboBox::currentIndexChanged, list, [list] { FitShownEntry(*list); });
}

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    int number = 1;
    for (const PanelSpec& spec : kPanels) {
        auto* panel = new QLabel(tr(spec.text), bar);
        panel->setObjectName(QStringLiteral("sbStatusBarPanel%1").arg(number));
        panel->setToolTip(spec.tooltip[0] ? tr(spec.tooltip) : QString());
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(twips::toPixelsX(spec.stretch ? 2000 : 1300));
        panel->installEventFilter(this);
        bar->addPermanentWidget(panel, spec.stretch);
        statusPanels_[number - 1] = panel;
        ++number;
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == statusPanels_[0]) {
        // A status text longer than panel 1 shows whole where the pointer rests on it.
        auto* panel = static_cast<QLabel*>(watched);
        if (panel->fontMetrics().horizontalAdvance(panel->text()) > panel->contentsRect().width())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), panel->text(), panel);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto panel = std::find(statusPanels_.begin(), statusPanels_.end(), watched);
        if (panel != statusPanels_.end())
            actions::sbStatusBar_PanelClick(
                core_, static_cast<views::Panel>(panel - statusPanels_.begin() + 1));
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A running operation unwinds first (its waits now fail); the close then comes back.
    if (actions::DeferCloseWhileBusy(core_)) {
        event->ignore();
        QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
        return;
    }
    actions::frmMain_QueryUnload(core_);
    actions::frmMain_Unload(core_);
    event->accept();
}

}  // namespace ui
