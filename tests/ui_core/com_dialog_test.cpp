#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "actions/com_port.h"
#include "actions/com_port_stable_name.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "ui_core/windows_fixture.h"

namespace {

using views::PlacedWindow;

const QString kFailureCaption = QStringLiteral("ポートオープン失敗");
const QString kFailureTail =
    QStringLiteral(" のオープンに失敗しました。\rポート番号を再設定してください。");

class ComDialog : public WindowsFixture {
protected:
    // Shows the dialog; `act` runs while it is open, as the user would.
    void show(const std::function<void()>& act) {
        views.port.whileShown = [this, act] {
            openAtLoad = port->isOpen();
            errorWhileOpen = core.operation.ErrorStatus;
            act();
        };
        actions::ShowComDialog(core);
    }
    void pick(int number) {
        views.port.port = number;
        actions::Combo_com_Click(core);
    }
    QString portsSetting(int number) {
        return common::ReadSetting(core, common::kPortsSection, QStringLiteral("COM%1").arg(number),
                                   QStringLiteral("<absent>"));
    }

    bool openAtLoad = true;
    int errorWhileOpen = 0;
};

TEST_F(ComDialog, FirstShowingOffersTheTwentyPortsWithNoneChosenAndRefusesOk) {
    port->open();
    views.status.setPanel(views::Panel::Message, QStringLiteral("前の表示"));
    show([this] {
        QStringList expected{QStringLiteral("????")};
        for (int n = 1; n <= 20; ++n) expected << QStringLiteral("COM%1").arg(n);
        EXPECT_EQ(views.port.portChoices, expected);
        EXPECT_EQ(views.port.chosenPort(), 0);
        EXPECT_EQ(views.status.text(views::Panel::Message), QString());

        actions::Command_ok_Click(core);
        ASSERT_EQ(views.prompts.boxes.size(), 1u);
        EXPECT_EQ(views.prompts.boxes[0].icon, views::MessageIcon::Critical);
        EXPECT_EQ(views.prompts.boxes[0].caption, kFailureCaption);
        EXPECT_EQ(views.prompts.boxes[0].text, QStringLiteral("COM?") + kFailureTail);
        EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
        EXPECT_TRUE(views.port.isOpen());  // stays open for another choice
        EXPECT_EQ(port->openAttempts, 1);  // only the test's own open
    });
    EXPECT_FALSE(openAtLoad);  // loading closes the main port
    EXPECT_EQ(errorWhileOpen, 1);
    EXPECT_EQ(setting("ComNox"), QStringLiteral("<absent>"));
}

TEST_F(ComDialog, StoredPortIsPreselectedAndSetOnThePortBeforeAnythingIsPressed) {
    store("ComNox", QStringLiteral("3"));
    show([this] {
        EXPECT_EQ(views.port.chosenPort(), 3);
        EXPECT_EQ(views.port.portChoices.value(views.port.chosenPort()), QStringLiteral("COM3"));
        EXPECT_EQ(port->portNumber(), 3);
        EXPECT_EQ(port->openAttempts, 0);
    });
}

TEST_F(ComDialog, StoredValueThatIsNoPortNumberChoosesNone) {
    for (const char* stored : {"21", "-1", "x"}) {
        store("ComNox", QString::fromLatin1(stored));
        show([this] { EXPECT_EQ(views.port.chosenPort(), 0); });
        EXPECT_EQ(port->portNumber(), 0) << stored;
    }
}

TEST_F(ComDialog, APortThatCannotBeOpenedNamesItselfAndStoresNothing) {
    port->opens = false;
    show([this] {
        pick(7);
        if (actions::kPortPathShown) views.port.device = QStringLiteral("/dev/ttyUSB7");
        actions::Command_ok_Click(core);
        ASSERT_EQ(views.prompts.boxes.size(), 1u);
        EXPECT_EQ(views.prompts.boxes[0].text, QStringLiteral("COM7") + kFailureTail);
        EXPECT_TRUE(views.prompts.boxes[0].text.startsWith(
            QStringLiteral("COM7 のオープンに失敗しました。")));
        EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
        EXPECT_EQ(views.status.text(views::Panel::Port), QStringLiteral("COM7"));
        EXPECT_TRUE(views.port.isOpen());
    });
    EXPECT_EQ(setting("ComNox"), QStringLiteral("<absent>"));
    EXPECT_EQ(portsSetting(7), QStringLiteral("<absent>"));
    EXPECT_TRUE(traceText().contains(QStringLiteral("COM7 を開けませんでした : No such file")));
}

TEST_F(ComDialog, AFailedOpenPutsBackTheDeviceStoredBefore) {
    if (!actions::kPortPathShown) GTEST_SKIP() << "ports have no device paths here";
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM2"),
                         QStringLiteral("/dev/ttyACM0"));
    port->opens = false;
    show([this] {
        pick(2);
        EXPECT_EQ(views.port.chosenDevice(), QStringLiteral("/dev/ttyACM0"));
        views.port.device = QStringLiteral("/dev/ttyUSB3");
        actions::Command_ok_Click(core);
    });
    EXPECT_EQ(portsSetting(2), QStringLiteral("/dev/ttyACM0"));
}

TEST_F(ComDialog, AGoodPortIsStoredShownAndConnectedEvenWithoutABoard) {
    show([this] {
        pick(2);
        if (actions::kPortPathShown) {
            EXPECT_EQ(views.port.chosenDevice(), QStringLiteral("/dev/ttyS1"));  // the default
            views.port.device = QStringLiteral("/dev/ttyUSB0  (FT232R USB UART, USB 0403:6001)");
        }
        actions::Command_ok_Click(core);
    });
    EXPECT_EQ(setting("ComNox"), QStringLiteral("2"));
    EXPECT_EQ(views.status.text(views::Panel::Port), QStringLiteral("COM2"));
    EXPECT_EQ(port->portNumber(), 2);
    EXPECT_EQ(port->settings(), QStringLiteral("57600,n,8,1"));
    if (actions::kPortPathShown) {
        EXPECT_EQ(portsSetting(2), QStringLiteral("/dev/ttyUSB0"));
    }
    // The connection start ran: it announced itself and woke the board with the escape byte.
    EXPECT_TRUE(traceText().contains(QStringLiteral("ライタと通信中！")));
    EXPECT_TRUE(port->written.startsWith('\x1b'));
    EXPECT_TRUE(views.prompts.boxes.empty() || views.prompts.boxes[0].caption != kFailureCaption);
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusOk);
    EXPECT_FALSE(views.port.isOpen());
}

TEST_F(ComDialog, CancelLeavesThePortClosedAndSaysTheCheckIsNotDone) {
    store("ComNox", QStringLiteral("5"));
    port->open();
    show([this] { actions::Command_cancel_Click(core); });
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ライター接続確認が終了していません。"));
    EXPECT_TRUE(traceText().contains(QStringLiteral("ライター接続確認が終了していません。")));
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(views.port.isOpen());
}

TEST_F(ComDialog, IsPlacedByTheProgramWindowsWidthAndTheMainWindowsHeight) {
    views.places.arrange(PlacedWindow::ProgramDump, {50, 50, 6900, 4000});
    views.places.arrange(PlacedWindow::Main, {100, 100, 11300, 7900});
    views.port.frame = {0, 0, 5745, 1875};
    show([this] { EXPECT_EQ(views.port.place(), (views::TwipsRect{577.5, 3012.5, 5745, 1875})); });
}

TEST_F(ComDialog, MenuItemClearsTheStatusAndIsIgnoredDuringAnOperation) {
    views.status.setPanel(views::Panel::Message, QStringLiteral("前の表示"));
    views.port.whileShown = [] {};
    core.operation.OperationRunning = true;
    actions::mmuCominucation_Click(core);
    EXPECT_EQ(views.port.showings, 0);
    core.operation.OperationRunning = false;
    actions::mmuCominucation_Click(core);
    EXPECT_EQ(views.port.showings, 1);
}

TEST(StablePortName, IsTheLinkThatLeadsToTheDeviceWhereThereIsOne) {
    if (!actions::kPortPathShown) GTEST_SKIP() << "ports have no device paths here";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir dev(dir.path());
    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyS0"}) {
        QFile device(dev.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dev.mkpath(QStringLiteral("serial/by-id")));
    const QString byId = dev.filePath(QStringLiteral("serial/by-id"));
    const QString ftdi = byId + QStringLiteral("/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    const QString other = byId + QStringLiteral("/usb-Prolific_PL2303-if00-port0");
    ASSERT_TRUE(QFile::link(QStringLiteral("../../ttyUSB1"), ftdi));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../ttyUSB0"), other));

    EXPECT_EQ(actions::StablePortName(dev.filePath(QStringLiteral("ttyUSB1")), byId), ftdi);
    EXPECT_EQ(actions::StablePortName(dev.filePath(QStringLiteral("ttyUSB0")), byId), other);
    EXPECT_EQ(actions::StablePortName(dev.filePath(QStringLiteral("ttyS0")), byId),
              dev.filePath(QStringLiteral("ttyS0")));
    EXPECT_EQ(actions::StablePortName(dev.filePath(QStringLiteral("ttyS0")), dev.filePath("none")),
              dev.filePath(QStringLiteral("ttyS0")));
    EXPECT_EQ(actions::StablePortName(QStringLiteral("/dev/no-such-port"), byId),
              QStringLiteral("/dev/no-such-port"));
}

TEST(PortPathOf, TakesThePathBeforeTheDescription) {
    EXPECT_EQ(actions::PortPathOf(QStringLiteral("/dev/ttyUSB0  (FT232R, USB 0403:6001)")),
              QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(actions::PortPathOf(QStringLiteral(" /dev/ttyS0 ")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(actions::PortPathOf(QString()), QString());
}

}  // namespace
