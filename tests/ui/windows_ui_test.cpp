#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "actions/com_port.h"
#include "actions/device_index.h"
#include "actions/startup.h"
#include "actions/window_layout.h"
#include "common/settings.h"
#include "common/trace.h"
#include "devices/device_selection.h"
#include "support/widget_fixture.h"
#include "support/widget_keys.h"
#include "ui/frm_about.h"
#include "ui/frm_index.h"
#include "ui/frm_main.h"
#include "ui/twips.h"
#include "ui/window_registry.h"
#include "ui_core/fake_port.h"

using namespace ui;

namespace {

constexpr WindowId kMain = WindowId::frmMain;
constexpr WindowId kIndex = WindowId::frmIndex;
constexpr WindowId kCom = WindowId::frmCom;
constexpr WindowId kProgramWindow = WindowId::frmProgram;
constexpr WindowId kEepromWindow = WindowId::frmEEprom;

class WindowsUi : public WidgetFixture<TestClock> {
protected:
    WindowsUi()
        : WidgetFixture({kCom, WindowId::frmAbout, kIndex, WindowId::frmMsg, kMain},
                        MainWindow::NotShown) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WidgetFixture::SetUp());
        core.session.makePort = [this] { return std::make_unique<FakePort>(clock); };
    }
    frmMain* main() { return qobject_cast<frmMain*>(windows.window(kMain)); }
    // Runs `act` as soon as the event loop of the next modal window runs.
    static void whenModal(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }
    QString setting(const char* key) {
        return common::ReadSetting(core, common::kSettingsSection, QString::fromLatin1(key),
                                   QStringLiteral("<absent>"));
    }
    // A stand-in dump window inside the main window's frame.
    void registerChild(WindowId window) {
        windows.registerWindow(window, [this, window](WindowRegistry&) {
            auto* w = new QWidget;
            w->setWindowTitle(WindowName(window));
            main()->mdiArea()->addSubWindow(w);
            return w;
        });
    }
    void selectDevice(const QString& text) {
        devices::FillDeviceList(*core.services.views.device);
        auto* list = qobject_cast<QComboBox*>(windowChild<QWidget>(kMain, "Combo_device"));
        ASSERT_NE(list, nullptr);
        devices::SelectDevice(core.selection, *core.services.views.device, list->findText(text));
        ASSERT_EQ(list->currentText(), text);
    }
};

TEST_F(WindowsUi, FirstStartAsksForThePortModallyBeforeTheIndexAndTheSecondDoesNot) {
    bool dialogWasModal = false;
    bool indexShownDuringDialog = true;
    whenModal([&] {
        auto* dialog = qobject_cast<QDialog*>(windows.window(kCom));
        ASSERT_NE(dialog, nullptr);
        dialogWasModal = dialog->isModal() && dialog->isVisible();
        indexShownDuringDialog = windows.isVisible(kIndex);
        qobject_cast<QPushButton*>(windowChild<QWidget>(kCom, "Command_cancel"))->click();
    });
    actions::Main(core);

    EXPECT_TRUE(dialogWasModal);
    EXPECT_FALSE(indexShownDuringDialog);
    EXPECT_EQ(setting("Index_Com_Flag"), QStringLiteral("1"));
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Mireth Version 6.5.5"));
    EXPECT_EQ(main()->frameGeometry(), twips::toPixels(100, 100, 11300, 7900));
    QWidget* index = windows.window(kIndex);
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->isVisible());
    EXPECT_EQ(index->frameGeometry().topLeft(), QPoint(0, 0));

    main()->close();
    EXPECT_FALSE(windows.isLoaded(kMain));
    EXPECT_FALSE(windows.isLoaded(kIndex));
    EXPECT_EQ(setting("MainWidth"), QString::number(twips::fromPixelsX(twips::toPixelsX(11300))));
    QApplication::processEvents();

    bool dialogShown = false;
    whenModal([&] { dialogShown = windows.isLoaded(kCom); });
    actions::Main(core);
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(windows.isVisible(kIndex));
}

TEST_F(WindowsUi, ClosingWhileMinimisedStoresNothing) {
    windows.show(kMain);
    main()->showMinimized();
    ASSERT_EQ(views.places.state(views::PlacedWindow::Main), views::WindowState::Minimized);
    main()->close();
    EXPECT_EQ(setting("MainLeft"), QStringLiteral("<absent>"));
    EXPECT_EQ(setting("IndTop"), QStringLiteral("<absent>"));
}

TEST_F(WindowsUi, IndexWindowIsAFixedTopLevelPictureWhoseMarkersShowTheDevice) {
    windows.show(kMain);
    actions::DUT_COLOR_CHANGE(core);  // not open yet: nothing is made
    EXPECT_FALSE(windows.isLoaded(kIndex));
    actions::ShowDeviceIndex(core);
    QWidget* index = windows.window(kIndex);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->parentWidget(), nullptr);
    EXPECT_EQ(index->windowTitle(), QStringLiteral("デバイスインデックス"));
    EXPECT_EQ(index->minimumSize(), index->maximumSize());
    const QString notes[] = {
        QStringLiteral("ISPコネクタでのプログラミング："),
        QStringLiteral("ISPコネクタ経由の使用は動作保障しておりません。"),
        QStringLiteral("ターゲットボード側からＶＣＣを供給するときは　\"ＶＣＣ "
                       "SEL\"ジャンパーを外してください。"),
        QStringLiteral(
            "ターゲットボード側に発振回路があるときは　\"XTAL SEL\"ジャンパーを外してください。"),
    };
    QStringList labels;
    for (const QLabel* l : index->findChildren<QLabel*>()) labels << l->text();
    for (const QString& note : notes) EXPECT_TRUE(labels.contains(note)) << note.toStdString();

    selectDevice(QStringLiteral("AT90S4414"));
    actions::DUT_COLOR_CHANGE(core);
    const QImage picture = index->grab().toImage();
    for (const char* name : {"DUT_08", "DUT_20A", "DUT_20", "DUT_28", "DUT_40"}) {
        QWidget* marker = windowChild<QWidget>(kIndex, name);
        ASSERT_NE(marker, nullptr) << name;
        const bool selected = QLatin1String(name) == QLatin1String("DUT_40");
        const QColor expected = selected ? QColor(192, 0, 0) : QColor(128, 128, 128);
        EXPECT_EQ(marker->property(kMarkerColorProperty).value<QColor>(), expected) << name;
        const QPoint centre = marker->geometry().center() * picture.devicePixelRatio();
        EXPECT_EQ(picture.pixelColor(centre), expected) << name;
        EXPECT_FALSE(marker->accessibleName().isEmpty());
    }
}

TEST_F(WindowsUi, APlaceOffEveryScreenComesBackOntoThePrimaryScreen) {
    actions::ShowDeviceIndex(core);
    QWidget* index = windows.window(kIndex);
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    views.places.setPlace(views::PlacedWindow::DeviceIndex, {400000, -300000, 9000, 6000});
    EXPECT_TRUE(primary.contains(index->frameGeometry().topLeft()));
    views.places.setPlace(views::PlacedWindow::DeviceIndex, {1500, 1500, 9000, 6000});
    EXPECT_EQ(index->frameGeometry().topLeft(), twips::toPixels(1500, 1500, 0, 0).topLeft());
}

TEST_F(WindowsUi, ComDialogHasItsControlsAndEscapeCancels) {
    windows.show(kMain);
    QStringList items;
    bool pathEditable = false;
    whenModal([&] {
        auto* dialog = qobject_cast<QDialog*>(windows.window(kCom));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("通信ポート選択"));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(dialog->parentWidget(), main());
        // Its place is reckoned from a narrower window; it still opens wholly on the screen.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
        // The device row, where there is one, fits inside the fixed size like the rest.
        for (const QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(dialog->rect().contains(control->geometry()))
                << qPrintable(control->objectName());
        auto* ports = qobject_cast<QComboBox*>(windowChild<QWidget>(kCom, "Combo_com"));
        EXPECT_FALSE(ports->isEditable());
        for (int i = 0; i < ports->count(); ++i) items << ports->itemText(i);
        EXPECT_EQ(ports->geometry(), twips::toPixels(1035, 270, 1095, 300));
        EXPECT_EQ(qobject_cast<QLabel*>(windowChild<QWidget>(kCom, "Label1"))->text(),
                  QStringLiteral("通信ポートを選んでください。"));
        EXPECT_EQ(qobject_cast<QPushButton*>(windowChild<QWidget>(kCom, "Command_ok"))->text(),
                  QStringLiteral("OK"));
        EXPECT_EQ(qobject_cast<QPushButton*>(windowChild<QWidget>(kCom, "Command_cancel"))->text(),
                  QStringLiteral("CANCEL"));
        // Tab goes from the port number to OK, as the buttons are the next row down.
        QWidget* next = ports->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, windowChild<QWidget>(kCom, "Command_ok"));
        if (auto* path = qobject_cast<QComboBox*>(windowChild<QWidget>(kCom, "Combo_path")))
            pathEditable = path->isEditable();
        PressEscape(dialog);
    });
    actions::ShowComDialog(core);
    EXPECT_EQ(items.size(), 21);
    EXPECT_EQ(items.value(0), QStringLiteral("????"));
    EXPECT_EQ(items.value(20), QStringLiteral("COM20"));
    EXPECT_EQ(pathEditable, actions::kPortPathShown);
    EXPECT_EQ(views.status.panelText(views::Panel::Message),
              QStringLiteral("ライター接続確認が終了していません。"));
    EXPECT_FALSE(views.port.isOpen());
}

TEST_F(WindowsUi, PortDialogViewFillsAndReadsTheDialogsLists) {
    windows.show(kMain);
    views::PortDialog& dialog = views.port;
    dialog.open();
    ASSERT_TRUE(dialog.isOpen());
    dialog.setPortChoices({QStringLiteral("????"), QStringLiteral("COM1"), QStringLiteral("COM2")});
    dialog.setChosenPort(2);
    auto* ports = qobject_cast<QComboBox*>(windowChild<QWidget>(kCom, "Combo_com"));
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(ports->count(), 3);
    EXPECT_EQ(ports->currentText(), QStringLiteral("COM2"));
    ports->setCurrentIndex(1);  // the user's pick
    EXPECT_EQ(dialog.chosenPort(), 1);
    if (actions::kPortPathShown) {
        dialog.setDeviceChoices(
            {QStringLiteral("/dev/ttyUSB0  (FT232R)"), QStringLiteral("/dev/ttyS0")});
        dialog.setChosenDevice(QStringLiteral("/dev/ttyS0"));
        dialog.setDeviceChoiceEnabled(false);
        auto* devices = qobject_cast<QComboBox*>(windowChild<QWidget>(kCom, "Combo_path"));
        ASSERT_NE(devices, nullptr);
        EXPECT_EQ(devices->count(), 2);
        EXPECT_EQ(devices->currentText(), QStringLiteral("/dev/ttyS0"));
        EXPECT_FALSE(devices->isEnabled());
        devices->setEditText(QStringLiteral("/dev/ttyACM1"));  // typed by the user
        EXPECT_EQ(dialog.chosenDevice(), QStringLiteral("/dev/ttyACM1"));
    }
    dialog.close();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(dialog.chosenPort(), -1);
}

TEST_F(WindowsUi, AboutBoxFromTheHelpMenuIsModalOwnedAndClosesWithItsButton) {
    windows.show(kMain);
    bool checked = false;
    whenModal([&] {
        auto* about = qobject_cast<QDialog*>(windows.window(WindowId::frmAbout));
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->windowTitle(), QStringLiteral("バージョン情報"));
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->parentWidget(), main());
        const WindowId about_ = WindowId::frmAbout;
        EXPECT_EQ(qobject_cast<QLabel*>(windowChild<QWidget>(about_, "lblVersion"))->text(),
                  QStringLiteral("Version 6.5.5"));
        EXPECT_EQ(qobject_cast<QLabel*>(windowChild<QWidget>(about_, "lblTitle"))->text(),
                  QStringLiteral("MirethV6"));
        EXPECT_FALSE(
            qobject_cast<QLabel*>(windowChild<QWidget>(about_, "picIcon"))->pixmap().isNull());
        EXPECT_TRUE(qobject_cast<QLabel*>(windowChild<QWidget>(about_, "lblLicence"))
                        ->text()
                        .contains(QStringLiteral("GPL-3.0-or-later")));
        EXPECT_EQ(qobject_cast<QPushButton*>(windowChild<QWidget>(about_, "Command1"))->text(),
                  QStringLiteral("サポートホームページへジャンプ"));
        auto* ok = qobject_cast<QPushButton*>(windowChild<QWidget>(about_, "cmdOK"));
        EXPECT_EQ(ok->text(), QStringLiteral("閉じる"));
        checked = true;
        ok->click();
    });
    main()->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(views.about.isOpen());
    EXPECT_FALSE(ProgramIcon().isNull());
}

TEST_F(WindowsUi, MenusHoldTheirItemsInOrder) {
    windows.show(kMain);
    const auto names = [](QMenu* menu) {
        QStringList result;
        for (const QAction* a : menu->actions())
            if (!a->objectName().isEmpty()) result << a->objectName();
        return result;
    };
    EXPECT_EQ(names(main()->menu(MainMenu::Help)),
              (QStringList{"mmuIndex", "mnuHelpBar1", "mnuFirmwareUpdate", "mnuHelpBar2",
                           "mnuHelpSub", "mnuHelpAbout"}));
    EXPECT_EQ(names(main()->menu(MainMenu::Window)).mid(0, 3),
              (QStringList{"mmudeviceIndex", "mmuOpenProgramWindow", "mmuOpenEEpromWindow"}));
    QAction* exit = main()->menu(MainMenu::File)->actions().constLast();
    EXPECT_EQ(exit->objectName(), QStringLiteral("mnuFileExit"));
    EXPECT_EQ(exit->text(), QStringLiteral("終了(&X)"));
    auto* com = main()->findChild<QAction*>(QStringLiteral("mmuCominucation"));
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->text(), QStringLiteral("COMポート選択(&C)"));
    EXPECT_TRUE(main()->menu(MainMenu::Option)->actions().contains(com));
    EXPECT_EQ(main()->findChild<QAction*>(QStringLiteral("mmuIndex"))->text(),
              QStringLiteral("デバイスの挿入位置について(&8)"));
}

TEST_F(WindowsUi, WindowMenuListsTheChildWindowsAndFixedPlacesRestoreAMinimisedOne) {
    windows.show(kMain);
    main()->resize(900, 700);
    registerChild(kProgramWindow);
    registerChild(kEepromWindow);
    actions::frmMain_Load(core);
    auto* program = qobject_cast<QMdiSubWindow*>(windows.window(kProgramWindow)->parentWidget());
    auto* eeprom = qobject_cast<QMdiSubWindow*>(windows.window(kEepromWindow)->parentWidget());
    ASSERT_TRUE(program && eeprom);
    EXPECT_EQ(program->geometry(), twips::toPixels(50, 50, 5400, 4000));

    QMenu* menu = main()->menu(MainMenu::Window);
    program->showMinimized();
    main()->mdiArea()->setActiveSubWindow(eeprom);
    emit menu->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(WindowName(kProgramWindow))) entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(main()->mdiArea()->activeSubWindow(), program);
    EXPECT_FALSE(program->isMinimized());

    program->showMinimized();
    main()->findChild<QAction*>(QStringLiteral("mmuOpenProgramWindow"))->trigger();
    EXPECT_FALSE(program->isMinimized());
    EXPECT_EQ(program->geometry(), twips::toPixels(50, 50, 6900, 4000));
    main()->findChild<QAction*>(QStringLiteral("mmuOpenEEpromWindow"))->trigger();
    EXPECT_EQ(eeprom->geometry(), twips::toPixels(50, 4100, 6900, 2000));

    main()->close();
    EXPECT_EQ(setting("PgmWidth"), QString::number(twips::fromPixelsX(twips::toPixelsX(6900))));
}

// The text a screen reader announces for `control`: its own name, its caption, or the caption
// of the label that names it.
QString SpokenName(const QWidget* control) {
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        if (!button->text().isEmpty()) return button->text();
    for (const QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control && !label->text().isEmpty()) return label->text();
    return {};
}

TEST_F(WindowsUi, EveryControlTheKeyboardReachesHasAName) {
    QStringList unnamed;
    for (const WindowId id : {kMain, WindowId::frmProgram, WindowId::frmEEprom,
                              WindowId::Dialog_Update, WindowId::frmMsg, kCom}) {
        windows.load(id);
        QWidget* window = windows.window(id);
        const QString name = WindowName(id);
        ASSERT_NE(window, nullptr) << qPrintable(name);
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || control->isWindow()) continue;
            // A list's own text field and drop-down are announced as the list.
            if (qobject_cast<const QComboBox*>(control->parentWidget()) ||
                qobject_cast<const QComboBox*>(control->parentWidget()->parentWidget()))
                continue;
            if (SpokenName(control).isEmpty())
                unnamed << name + u'.' + control->objectName() + u' ' +
                               QString::fromLatin1(control->metaObject()->className());
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << qPrintable(unnamed.join(u'\n'));
}

// The calibration label carries a name of its own, which hides its text behind that name; what
// it shows must still reach a screen reader.
TEST_F(WindowsUi, TheCalibrationLabelLetsScreenReadersHearWhatItShows) {
    windows.load(kMain);
    QWidget* label = windowChild<QWidget>(kMain, "Lbl_READCALIB");
    ASSERT_NE(label, nullptr);
    for (const QString& shown : {QStringLiteral("A5 A7 9C 9E "), QStringLiteral("-")}) {
        views.device.showCalibration(shown);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("発振校正値"));
        EXPECT_EQ(spoken->text(QAccessible::Description), shown);
    }
}

// The part of Picture1 that holds `control`: the frame directly inside the panel, or the panel.
const QWidget* PanelPart(const QWidget* control, const QWidget* panel) {
    const QWidget* part = control;
    while (part->parentWidget() && part->parentWidget() != panel) part = part->parentWidget();
    return part->parentWidget() == panel && qobject_cast<const QGroupBox*>(part) ? part : panel;
}

TEST_F(WindowsUi, TabGoesThroughThePanelFromTopToBottom) {
    windows.show(kMain);
    const QWidget* panel = windowChild<QWidget>(kMain, "Picture1");
    ASSERT_NE(panel, nullptr);
    QWidget* start = windowChild<QWidget>(kMain, "Cmd_btn_open");
    ASSERT_NE(start, nullptr);
    // The parts of the panel in the order Tab visits them, each part once.
    QList<const QWidget*> parts;
    QWidget* control = start;
    do {
        if ((control->focusPolicy() & Qt::TabFocus) && panel->isAncestorOf(control) &&
            !qobject_cast<const QComboBox*>(control->parentWidget())) {
            const QWidget* part = PanelPart(control, panel);
            if (parts.isEmpty() || parts.last() != part) {
                EXPECT_FALSE(parts.contains(part))
                    << "Tab comes back to " << qPrintable(part->objectName()) << " at "
                    << qPrintable(control->objectName());
                parts << part;
            }
        }
        control = control->nextInFocusChain();
    } while (control != start);
    ASSERT_GE(parts.size(), 4);
    EXPECT_EQ(parts.first(), panel) << "the command buttons first";
    for (qsizetype i = 2; i < parts.size(); ++i)
        EXPECT_GT(parts[i]->y(), parts[i - 1]->y()) << qPrintable(parts[i]->objectName());
}
}  // namespace
