#include "app/settings.h"
#include "support/board_fixture.h"
#include "ui/com_port.h"

namespace {

const QString kCom = QStringLiteral("frmCom");

class ComDialogWithBoard : public BoardFixture {
protected:
    void showAndPick(int number) {
        screen.onLoad[kCom] = [this] {
            screen.ctl(QStringLiteral("frmCom.Combo_path")).editable = true;
        };
        screen.onShowModal[kCom] = [this, number] {
            screen.setCurrentIndex(QStringLiteral("frmCom.Combo_com"), number);
            ui::Combo_com_Click();
            ui::Command_ok_Click();
        };
        ui::ShowComDialog();
    }
};

TEST_F(ComDialogWithBoard, OkOnThePortOfTheBoardConnectsToIt) {
    showAndPick(4);
    EXPECT_EQ(app::ReadSetting(app::kSettingsSection, QStringLiteral("ComNox"), QString()),
              QStringLiteral("4"));
    EXPECT_EQ(st().ErrorStatus, 0);
    EXPECT_TRUE(st().FirmwareIdText.startsWith(QStringLiteral("ZT-KOR415")));
    // Identified, switched to AVR mode and given the selected device.
    EXPECT_TRUE(board.letters().contains("T"));
    EXPECT_EQ(views.status.text(views::Panel::Port), QStringLiteral("COM4"));
    EXPECT_TRUE(port().isOpen());
    EXPECT_FALSE(screen.isLoaded(kCom));
}

TEST_F(ComDialogWithBoard, APortRefusedByTheSystemKeepsTheDialogAndTheStoredChoice) {
    failPortOpens(QStringLiteral("Permission denied"));
    screen.onShowModal[kCom] = [this] {
        screen.setCurrentIndex(QStringLiteral("frmCom.Combo_com"), 3);
        ui::Command_ok_Click();
        EXPECT_TRUE(screen.isLoaded(kCom));
    };
    ui::ShowComDialog();
    EXPECT_EQ(app::ReadSetting(app::kSettingsSection, QStringLiteral("ComNox"), QString()),
              QStringLiteral("1"));
    EXPECT_TRUE(board.log().empty());
    EXPECT_TRUE(
        traceText().contains(QStringLiteral("COM3 を開けませんでした : Permission denied")));
}

}  // namespace
