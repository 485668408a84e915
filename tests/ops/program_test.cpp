// The Program command against the simulated board: real firmware lands on the chip byte for
// byte, and the edge cases of the used-size rules, the word-write choice and failures.
#include "actions/main_commands.h"
#include "ops_fixture.h"

namespace {

const QString kAllOk =
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。");

class Program : public OpsFixture {};

struct Example {
    const char* name;
    int device;
    bool wordWrite;
};

class ProgramExample : public Program, public ::testing::WithParamInterface<Example> {};

TEST_P(ProgramExample, ChipHoldsExactlyTheFilesAndVerifiesOk) {
    const Example& e = GetParam();
    selectDevice(e.device);
    loadExample(QString::fromLatin1(e.name));
    chip().flash.assign(chip().flash.size(), 0x0000);  // erase must really happen
    chip().eeprom.assign(chip().eeprom.size(), 0x00);

    actions::Cmd_btn_program_Click(core);

    EXPECT_EQ(chip().flash, imageWords());
    EXPECT_EQ(chip().eeprom, imageBytes());
    EXPECT_EQ(views.status.text(views::Panel::Message), kAllOk);
    EXPECT_TRUE(traceText().contains(QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK\t")));
    EXPECT_TRUE(views.verify.reports.empty());
    EXPECT_FALSE(views.message.open);
    EXPECT_EQ(reportLines(), (QStringList{QStringLiteral("Flash Program memory address verify"),
                                          {},
                                          {},
                                          QStringLiteral("EEPROM data memory address verify"),
                                          {}}));
    const QByteArray letters = board.letters();
    EXPECT_EQ(letters.contains('W'), e.wordWrite);
    EXPECT_EQ(letters.contains('c'), !e.wordWrite);
    // One address run for the whole flash: the flash phase selects address 0 once.
    const qsizetype flashPhase = letters.indexOf(e.wordWrite ? 'W' : 'c');
    EXPECT_EQ(letters.mid(flashPhase - 3, 3), QByteArray("APa"));
    EXPECT_EQ(letters.mid(flashPhase).count(e.wordWrite ? 'W' : 'c'), core.images.FlashDataWords);
}

INSTANTIATE_TEST_SUITE_P(Examples, ProgramExample,
                         ::testing::Values(Example{"at90s2313_blink", kAt90s2313, false},
                                           Example{"attiny26_pwm", kAttiny26l, true},
                                           Example{"at90s8515_wave", kAt90s8515, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Program, ElapsedWholeSecondsInPanelFive) {
    selectDevice(kAt90s2313);
    loadExample(QStringLiteral("at90s2313_blink"));
    const double start = clock.now();
    actions::Cmd_btn_program_Click(core);
    const auto seconds = static_cast<long long>(clock.now() - start);
    EXPECT_EQ(views.status.text(views::Panel::Elapsed),
              QString::number(seconds) + QStringLiteral("秒"));
    EXPECT_TRUE(traceText().contains(QStringLiteral(">>>>> START <<<<<\t")));
}

TEST_F(Program, NoBoardLeavesPanelFiveEmpty) {
    selectDevice(kAt90s2313);
    loadExample(QStringLiteral("at90s2313_blink"));
    board.faults.silent = true;
    actions::Cmd_btn_program_Click(core);
    EXPECT_EQ(views.status.text(views::Panel::Elapsed), QString());
    EXPECT_FALSE(board.letters().contains('P'));
    EXPECT_FALSE(core.operation.OperationRunning);
}

TEST_F(Program, BothImagesBlankErasesAndSendsNothingMore) {
    selectDevice(kAt90s2313);
    chip().flash[3] = 0x1234;
    actions::Cmd_btn_program_Click(core);
    EXPECT_TRUE(board.letters().endsWith("APeL"));
    EXPECT_EQ(chip().flash[3], 0xFFFF);
    EXPECT_EQ(dialogText(), QStringLiteral("全てのメモリは消去されました。"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("全てのメモリは消去されました。"));
    EXPECT_TRUE(views.status.text(views::Panel::Elapsed).endsWith(QStringLiteral("秒")));
}

// The flash phase and the EEPROM phase of the program run, as letters.
struct UsedParts {
    const char* name;
    std::vector<std::pair<int, std::uint16_t>> words;
    std::vector<std::pair<int, std::uint8_t>> bytes;
    int flashDataWords;  // words written
    int eepromWrites;    // "D" commands
    int verifiedWords;   // "R" commands
};

class ProgramUsedParts : public Program, public ::testing::WithParamInterface<UsedParts> {};

TEST_P(ProgramUsedParts, WritesTheUsedRangeAndSkipsBlankEepromBytes) {
    const UsedParts& p = GetParam();
    selectDevice(kAt90s2313);
    for (const auto& [w, value] : p.words) {
        core.images.FlashImage[2 * w] = static_cast<std::uint8_t>(value >> 8);
        core.images.FlashImage[2 * w + 1] = static_cast<std::uint8_t>(value);
    }
    for (const auto& [b, value] : p.bytes) core.images.EepromImage[b] = value;
    actions::Cmd_btn_program_Click(core);

    EXPECT_EQ(core.images.FlashDataWords, p.verifiedWords);
    const QByteArray letters = board.letters();
    const qsizetype programming = letters.indexOf("APeL") + 4;
    const QByteArray rest = letters.mid(programming);
    EXPECT_EQ(rest.count('c'), p.flashDataWords);
    EXPECT_EQ(rest.count('C'), p.flashDataWords);
    EXPECT_EQ(rest.count('D'), p.eepromWrites);
    EXPECT_EQ(rest.count('R'), p.verifiedWords);
    EXPECT_EQ(chip().flash, imageWords());
    EXPECT_EQ(chip().eeprom, imageBytes());
    EXPECT_EQ(views.status.text(views::Panel::Message), kAllOk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramUsedParts,
    ::testing::Values(UsedParts{"BlankFlashWithEeprom", {}, {{0, 0x11}, {7, 0x22}}, 0, 2, 1},
                      UsedParts{"OnlyWordZero", {{0, 0x940C}}, {}, 2, 0, 1},
                      UsedParts{"GapInsideTheProgram",
                                {{0, 0x0001}, {39, 0x0002}, {60, 0x0003}, {99, 0x0004}},
                                {},
                                100,
                                0,
                                100},
                      UsedParts{
                          "EepromOnlyByteFive", {{0, 0x1111}, {1, 0x2222}}, {{5, 0x12}}, 2, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Program, BlankFlashStillFramesTheFlashPhase) {
    selectDevice(kAt90s2313);
    core.images.EepromImage[5] = 0x12;
    actions::Cmd_btn_program_Click(core);
    const QByteArray letters = board.letters();
    const QByteArray rest = letters.mid(letters.indexOf("APeL") + 4);
    // Device check, flash phase without words, EEPROM phase with one byte, verify.
    EXPECT_TRUE(rest.startsWith("APsLAPaLAPaDLAPaRL")) << rest.constData();
    // The one EEPROM write goes to address 5.
    const auto& log = board.log();
    std::vector<QByteArray> writes;
    for (std::size_t i = 1; i < log.size(); ++i)
        if (log[i].bytes.startsWith('D')) writes.push_back(log[i - 1].bytes + log[i].bytes);
    EXPECT_EQ(writes, (std::vector<QByteArray>{QByteArray("a\x00\x05"
                                                          "D\x12",
                                                          5)}));
}

TEST_F(Program, WrongChipStopsBeforeTheErase) {
    selectDevice(kAt90s8515);
    loadExample(QStringLiteral("at90s8515_wave"));
    board.putChip(0x20);  // an AT90S2313 in the socket
    actions::Cmd_btn_program_Click(core);
    EXPECT_FALSE(board.letters().contains('e'));
    EXPECT_FALSE(board.letters().contains('c'));
    EXPECT_TRUE(dialogText().startsWith(
        QStringLiteral("デバイス選択と、ソケット上のデバイスが一致しません。")));
}

TEST_F(Program, BoardThatStopsAnsweringMidFlashEndsWithinOneTimeLimit) {
    selectDevice(kAt90s8515);
    loadExample(QStringLiteral("at90s8515_wave"));
    double silentFrom = 0;
    std::size_t silentCommand = 0;
    int words = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        // The board falls silent after the low byte of the 1000th word.
        if (command.bytes.startsWith('c') && ++words == 1000) {
            board.faults.silent = true;
            silentFrom = clock.now();
            silentCommand = board.log().size();
        }
    };
    actions::Cmd_btn_program_Click(core);
    ASSERT_GT(silentFrom, 0);
    // The silent "C" costs its 5 s, then "L" and the EEPROM phase's "A" one second each.
    EXPECT_LE(clock.now() - silentFrom, 5 + 1 + 1 + 0.5);
    EXPECT_EQ(board.letters().mid(silentCommand - 1), QByteArray("cCLA"));
    EXPECT_TRUE(traceText().contains(QStringLiteral("フラッシュプログラムメモリ プログラム失敗")));
    EXPECT_EQ(dialogText(), QStringLiteral("フラッシュプログラムメモリ プログラム失敗"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : A_AvrExtend command A"));
}

TEST_F(Program, WrongRepliesInTheFlashLoopDoNotStopIt) {
    selectDevice(kAt90s2313);
    loadExample(QStringLiteral("at90s2313_blink"));
    int highBytes = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        // The board refuses the high byte of word 5 only.
        if (!command.bytes.startsWith('C')) return;
        ++highBytes;
        if (highBytes == 5) board.faults.refusedLetters = "C";
        if (highBytes == 6) board.faults.refusedLetters.clear();
    };
    actions::Cmd_btn_program_Click(core);
    const QByteArray letters = board.letters();
    EXPECT_EQ(letters.count('c'), core.images.FlashDataWords);
    EXPECT_EQ(letters.count('C'), core.images.FlashDataWords);
    EXPECT_TRUE(
        traceText().contains(QStringLiteral("フラッシュプログラムメモリ プログラム失敗\t")));
    // The EEPROM phase and the verify still run; the verify judges what the chip holds.
    EXPECT_EQ(letters.count('D'), 42);
    EXPECT_EQ(letters.count('R'), core.images.FlashDataWords);
}

TEST_F(Program, AnotherCommandIsIgnoredWhileOneRuns) {
    selectDevice(kAt90s2313);
    loadExample(QStringLiteral("at90s2313_blink"));
    int tries = 0;
    clock.onYield = [&] {
        if (tries++ == 100) {
            const std::size_t before = board.log().size();
            actions::Cmd_btn_read_Click(core);
            actions::mnuPC_buffer_clear_Click(core);
            actions::cmdFuseRead_Click(core);
            actions::cmdFuseWrite_Click(core);
            EXPECT_EQ(board.log().size(), before);
        }
    };
    actions::Cmd_btn_program_Click(core);
    clock.onYield = nullptr;
    EXPECT_EQ(chip().flash, imageWords());
    EXPECT_EQ(views.status.text(views::Panel::Message), kAllOk);
}

TEST_F(Program, ClosingTheWindowEndsTheRunAtOnce) {
    selectDevice(kAt90s8515);
    loadExample(QStringLiteral("at90s8515_wave"));
    std::size_t closedAt = 0;
    int words = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        if (command.bytes.startsWith('c') && ++words == 200) {
            EXPECT_TRUE(actions::DeferCloseWhileBusy(core));
            closedAt = board.log().size();
        }
    };
    const double start = clock.now();
    actions::Cmd_btn_program_Click(core);
    ASSERT_GT(closedAt, 0u);
    // Once closing, no command waits for the board: the few left go out and the run ends.
    EXPECT_LE(board.log().size() - closedAt, 6u);
    EXPECT_LT(clock.now() - start, 60);
    EXPECT_FALSE(core.operation.OperationRunning);
    EXPECT_FALSE(actions::DeferCloseWhileBusy(core));
}

}  // namespace
