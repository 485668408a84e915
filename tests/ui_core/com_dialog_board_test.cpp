#include "actions/com_port.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "support/board_fixture.h"

namespace {

class ComDialogWithBoard : public BoardFixture {
protected:
    void showAndPick(int number) {
        views.port.whileShown = [this, number] {
            views.port.port = number;
            actions::Combo_com_Click(core);
            actions::Command_ok_Click(core);
        };
        actions::ShowComDialog(core);
    }
};

TEST_F(ComDialogWithBoard, OkOnThePortOfTheBoardConnectsToIt) {
    showAndPick(4);
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), QString()),
        QStringLiteral("4"));
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusOk);
    EXPECT_TRUE(core.session.FirmwareIdText.startsWith(QStringLiteral("ZT-KOR415")));
    // Identified, switched to AVR mode and given the selected device.
    EXPECT_TRUE(board.letters().contains("T"));
    EXPECT_EQ(views.status.text(views::Panel::Port), QStringLiteral("COM4"));
    EXPECT_TRUE(port().isOpen());
    EXPECT_FALSE(views.port.isOpen());
}

TEST_F(ComDialogWithBoard, APortRefusedByTheSystemKeepsTheDialogAndTheStoredChoice) {
    failPortOpens(QStringLiteral("Permission denied"));
    views.port.whileShown = [this] {
        views.port.port = 3;
        actions::Command_ok_Click(core);
        EXPECT_TRUE(views.port.isOpen());
    };
    actions::ShowComDialog(core);
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), QString()),
        QStringLiteral("1"));
    EXPECT_TRUE(board.log().empty());
    EXPECT_TRUE(
        traceText().contains(QStringLiteral("COM3 を開けませんでした : Permission denied")));
}

}  // namespace
