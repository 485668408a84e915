#include "ops/check_device.h"

#include "common/error_status.h"
#include "devices_test_support.h"
#include "link/connect.h"
#include "support/board_fixture.h"

using namespace mireth;

namespace {
class CheckDevice : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ApplyDevice(core, "AT90S2313");
        ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
        board.clearLog();
    }
    // When the board took the command of that letter, first occurrence.
    double TimeOf(const QString& text) const {
        for (const auto& command : board.log())
            if (command.text() == text) return command.time;
        return -1;
    }
};

TEST_F(CheckDevice, BracketsTheSignatureReadInProgrammingMode) {
    core.selection.SignatureMismatch = true;
    ops::CheckDevice(core);
    EXPECT_EQ(board.letters(), QByteArray("APsL"));
    EXPECT_GE(TimeOf(QStringLiteral("s")) - TimeOf(QStringLiteral("P")), 0.05 - 1e-9);
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusOk);
    EXPECT_FALSE(core.selection.SignatureMismatch);
    EXPECT_EQ(core.selection.ChipFlashWords, 1024);
    EXPECT_FALSE(board.inProgrammingMode());
}

TEST_F(CheckDevice, AMismatchIsNotedAndProgrammingModeStillLeft) {
    board.putChip(0x38);
    ops::CheckDevice(core);
    EXPECT_EQ(board.letters(), QByteArray("APsL"));
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
    EXPECT_TRUE(core.selection.SignatureMismatch);
    EXPECT_FALSE(board.inProgrammingMode());
}

TEST_F(CheckDevice, WithoutAvrModeNothingElseIsSentAndTheVerdictStands) {
    board.faults.silent = true;
    ops::CheckDevice(core);
    EXPECT_EQ(board.letters(), QByteArray("A"));
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
    EXPECT_FALSE(core.selection.SignatureMismatch);
}
}  // namespace
