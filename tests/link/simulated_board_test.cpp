// The command set against the simulated board: the bytes this side sends are the ones the board
// understands, and the board's timing and faults meet the reply wait as a real line would.
#include "common/error_status.h"
#include "link/commands.h"
#include "link/connect.h"
#include "link/reply_wait.h"
#include "support/board_fixture.h"

using namespace mireth;

namespace {

constexpr std::uint8_t kAt90s2313 = 0x20;

class SimulatedBoard : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        core.session.DeviceCode = kAt90s2313;
    }
};

TEST_F(SimulatedBoard, ConnectionStartSelectsTheDeviceOnTheBoard) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(board.selectedDevice(), kAt90s2313);
    EXPECT_EQ(board.letters(), QByteArray("\x1b??AT\x1b"));
    EXPECT_EQ(views.status.text(views::Panel::Firmware), QStringLiteral("ZT-KOR415  V6.38"));
}

// The board answers the identification's "A" only after "T" could have gone out: each wait of
// the connection start is met by the reply to its own command.
struct LateAvrReply {
    const char* name;
    QByteArray refusedLetters;
    int answeredCommands;  // -1: all; 4: ESC, "?", "?" and "A", so "T" goes unanswered
    bool connects;
    QString message;  // in the message dialog at the end; empty: the dialog is closed
};

class LateAvrModeReply : public SimulatedBoard,
                         public ::testing::WithParamInterface<LateAvrReply> {};

TEST_P(LateAvrModeReply, SelectDeviceIsJudgedByItsOwnAnswer) {
    constexpr double kLate = 0.3;
    board.faults.lateReplies['A'] = kLate;
    board.faults.refusedLetters = GetParam().refusedLetters;
    board.faults.answeredCommands = GetParam().answeredCommands;
    EXPECT_EQ(link::ConnectProgrammer(core, views.message, views.prompts).ok(),
              GetParam().connects);

    if (GetParam().message.isEmpty()) {
        EXPECT_FALSE(views.message.open);
    } else {
        EXPECT_EQ(views.message.shownText(), GetParam().message);
        EXPECT_TRUE(views.message.okShown);
    }
    EXPECT_EQ(traceText().contains(QStringLiteral("ＡＶＲ　プログラマーＯＫ ！！")),
              GetParam().connects);
    EXPECT_EQ(board.letters(), QByteArray("\x1b??AT\x1b"));
    const auto& log = board.log();
    EXPECT_GE(log[4].time - log[3].time, kLate - 1e-9)
        << "\"T\" went out before \"A\" was answered";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateAvrModeReply,
    ::testing::Values(LateAvrReply{"GoodSelection", {}, -1, true, {}},
                      LateAvrReply{
                          "RefusedDevice", "T", -1, false,
                          QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Select device command T \r\n"
                                         "プログラマは、選択したマイコンを認識できませんでした。")},
                      LateAvrReply{"SilentSelection",
                                   {},
                                   4,
                                   false,
                                   QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Select device command T")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedBoard, WordsAndBytesWrittenReadBack) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    link::EnterProgrammingMode(core, status);
    link::ChipErase(core, status);
    link::SelectAddress(core, 0x10, status);
    link::WriteProgramWord(core, 0x12, 0x34, status);
    link::WriteProgramWord(core, 0x56, 0x78, status);
    link::SelectAddress(core, 0x10, status);
    std::uint8_t high[2] = {};
    std::uint8_t low[2] = {};
    link::ReadProgramWord(core, high[0], low[0], status);
    link::ReadProgramWord(core, high[1], low[1], status);
    link::SelectAddress(core, 5, status);
    link::WriteDataByte(core, 0xA7, status);
    link::SelectAddress(core, 5, status);
    std::uint8_t value = 0;
    link::ReadDataByte(core, value, status);
    link::LeaveProgrammingMode(core, status);
    EXPECT_EQ(status, common::kStatusOk) << views.status.text(views::Panel::Message).toStdString();
    EXPECT_EQ(high[0], 0x12);
    EXPECT_EQ(low[0], 0x34);
    EXPECT_EQ(high[1], 0x56);
    EXPECT_EQ(low[1], 0x78);
    EXPECT_EQ(value, 0xA7);
}

TEST_F(SimulatedBoard, SlowAndSplitRepliesAreAwaitedWhole) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    board.setBaud(57600);
    board.faults.splitBytes = 1;
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    link::EnterProgrammingMode(core, status);
    std::array<std::uint8_t, 9> calibration{};
    calibration.fill(0x55);
    link::ReadCalibrationBytes(core, calibration, status);
    link::LeaveProgrammingMode(core, status);
    EXPECT_EQ(status, common::kStatusOk) << views.status.text(views::Panel::Message).toStdString();
    const auto& chip = board.chip(kAt90s2313).calibration;
    EXPECT_EQ(calibration, (std::array<std::uint8_t, 9>{chip[0], chip[1], chip[2], chip[3], 0x55,
                                                        0x55, 0x55, 0x55, 0x55}));
}

TEST_F(SimulatedBoard, BytesAfterEachReplyAreReadWithItAndNeverReachTheNextCommand) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    board.faults.extraBytes = QByteArray("?\r?");
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    link::EnterProgrammingMode(core, status);
    link::SelectAddress(core, 0, status);
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    link::ReadProgramWord(core, high, low, status);
    link::LeaveProgrammingMode(core, status);
    EXPECT_EQ(status, common::kStatusOk) << views.status.text(views::Panel::Message).toStdString();
    EXPECT_EQ(high, 0xFF);
    EXPECT_EQ(low, 0xFF);
}

TEST_F(SimulatedBoard, ReplyLaterThanTheLimitFailsAndARefusalIsAWrongReply) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    board.faults.replyDelay = 1.5;
    link::EnterProgrammingMode(core, status);  // a 1 s limit
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Enter programming Mode P"));

    // The late CR lands while nothing waits and is discarded by the next command.
    clock.advance(1.0);
    board.faults.replyDelay = 0;
    board.faults.refusedLetters = "e";
    link::ChipErase(core, status);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Chip Erase e"));
}

TEST_F(SimulatedBoard, PulledAdapterFailsTheWaitingCommandAtOnce) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    board.faults.silent = true;
    port().breakLine();
    const double start = clock.now();
    std::int16_t status = common::kStatusOk;
    link::WriteLockBits(core, 0xFC, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_LT(clock.now() - start, 0.2) << "0.1 s pause, then no wait at all";
}

}  // namespace
