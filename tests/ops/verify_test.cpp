// The Verify command and the verify after programming: the report line for line, the verify
// window, the verdicts and the communication error.
#include "actions/main_commands.h"
#include "ops_fixture.h"

namespace {

class Verify : public OpsFixture {
protected:
    // The AT90S2313 example programmed into its chip directly, the images holding it.
    void SetUp() override {
        OpsFixture::SetUp();
        selectDevice(kAt90s2313);
        loadExample(QStringLiteral("at90s2313_blink"));
        programChip();
    }
};

TEST_F(Verify, OneWordAndOneByteDifferingGiveExactlyTwoLinesAndTheWindow) {
    chip().flash[0x1A] ^= 0x0100;
    chip().eeprom[3] = 0x5A;
    const std::uint16_t original = imageWords()[0x1A];

    actions::Cmd_btn_verify_Click(core);

    const auto hex4 = [](int v) {
        return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
    };
    const auto hex2 = [](int v) {
        return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    };
    const QStringList expected = {
        QStringLiteral("Flash Program memory address verify"),
        {},
        QStringLiteral("PROGRAM Addr(word) = 001A  Original = ") + hex4(original) +
            QStringLiteral("   NG = ") + hex4(original ^ 0x0100),
        {},
        QStringLiteral("EEPROM data memory address verify"),
        {},
        QStringLiteral("EEPROM  Addr(byte) = 0003  Original = ") + hex2(imageBytes()[3]) +
            QStringLiteral("   NG = 5A"),
    };
    EXPECT_EQ(reportLines(), expected);
    EXPECT_EQ(views.verify.reports,
              std::vector<QString>{expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")});
    EXPECT_EQ(dialogText(), QStringLiteral("ベリファイ　FLASH : NG / EEPROM : NG"));
    EXPECT_TRUE(views.message.okFocused);
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("ベリファイ終了しました。"));
    // The Verify command reads the whole device.
    EXPECT_EQ(board.letters().count('R'), 1024);
    EXPECT_EQ(board.letters().count('d'), 128);
}

struct Verdict {
    bool flash;
    bool eeprom;
    const char* text;
};

class VerifyVerdict : public Verify, public ::testing::WithParamInterface<Verdict> {};

TEST_P(VerifyVerdict, NamesWhatDiffers) {
    const Verdict& v = GetParam();
    if (v.flash) chip().flash[2] ^= 1;
    if (v.eeprom) chip().eeprom[100] ^= 1;  // beyond the example's data: the whole EEPROM counts
    actions::Cmd_btn_verify_Click(core);
    EXPECT_TRUE(traceText().contains(QString::fromUtf8(v.text) + u'\t'));
    EXPECT_EQ(views.verify.reports.size(), v.flash || v.eeprom ? 1u : 0u);
    EXPECT_EQ(reportLines().size(), 5 + (v.flash ? 1 : 0) + (v.eeprom ? 1 : 0));
    if (v.flash || v.eeprom)
        EXPECT_EQ(dialogText(), QString::fromUtf8(v.text));
    else
        EXPECT_FALSE(views.message.open);
}

INSTANTIATE_TEST_SUITE_P(
    All, VerifyVerdict,
    ::testing::Values(Verdict{false, false,
                              "ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。"},
                      Verdict{true, false, "ベリファイ　FLASH : NG / EEPROM : OK"},
                      Verdict{false, true, "ベリファイ　FLASH : OK / EEPROM : NG"},
                      Verdict{true, true, "ベリファイ　FLASH : NG / EEPROM : NG"}),
    [](const auto& info) {
        return std::string(info.param.flash ? "FlashNg" : "FlashOk") +
               (info.param.eeprom ? "EepromNg" : "EepromOk");
    });

TEST_F(Verify, AFailingEepromCommandGivesTheCommunicationError) {
    int leaves = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        // After the device check's and the flash phase's "L", the board refuses addresses.
        if (command.bytes.startsWith('L') && ++leaves == 2) board.faults.refusedLetters = "a";
    };
    actions::Cmd_btn_verify_Click(core);
    EXPECT_EQ(dialogText(), QStringLiteral("ベリファイ　通信エラー"));
    EXPECT_TRUE(traceText().contains(QStringLiteral("ベリファイ　通信エラー\t")));
    EXPECT_TRUE(views.verify.reports.empty());
    // A wrong reply lets the loop run on over the whole EEPROM.
    EXPECT_EQ(board.letters().count('d'), 128);
}

TEST_F(Verify, BoardFallingSilentInTheFlashReadEndsAtOnce) {
    int reads = 0;
    double silentFrom = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        if (command.bytes.startsWith('R') && ++reads == 300) {
            board.faults.silent = true;
            silentFrom = clock.now();
        }
    };
    actions::Cmd_btn_verify_Click(core);
    ASSERT_GT(silentFrom, 0);
    EXPECT_EQ(board.letters().count('R'), 301);
    // The silent "R", then "L" and "A" of the EEPROM phase.
    EXPECT_LE(clock.now() - silentFrom, 5 + 1 + 1 + 0.5);
    EXPECT_EQ(dialogText(), QStringLiteral("フラッシュメモリ ベリファイ失敗"));
    EXPECT_FALSE(board.letters().contains('d'));
}

TEST_F(Verify, WrongChipStopsTheVerify) {
    board.putChip(0x38);
    actions::Cmd_btn_verify_Click(core);
    EXPECT_FALSE(board.letters().contains('R'));
    EXPECT_TRUE(traceText().contains(QStringLiteral("ベリファイを中止しました。")));
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("ベリファイ終了しました。"));
}

}  // namespace
