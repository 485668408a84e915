// 中止 during every phase of the device operations, against the simulated board on the test
// clock: what goes on the line after the press, that the chip leaves programming mode, and what
// the user is told.
#include "ops/cancel.h"

#include "actions/main_commands.h"
#include "actions/run_as_operation.h"
#include "common/cancel_request.h"
#include "common/error_status.h"
#include "image/images.h"
#include "ops/lock_fuse_read.h"
#include "ops/lock_fuse_write.h"
#include "ops_fixture.h"

namespace {

using ops::StoppedStep;

constexpr int kProgramWords = 100;
constexpr int kEepromBytes = 16;

class Cancel : public OpsFixture {
protected:
    // A program of kProgramWords words and kEepromBytes EEPROM bytes, none of them blank.
    void loadImages() {
        for (int w = 0; w < kProgramWords; ++w) {
            core.images.FlashImage[2 * w] = 0x12;
            core.images.FlashImage[2 * w + 1] = static_cast<std::uint8_t>(w);
        }
        for (int b = 0; b < kEepromBytes; ++b)
            core.images.EepromImage[b] = static_cast<std::uint8_t>(b);
    }
    // Presses 中止 as soon as the board has taken the `count`th command `letter`, while its
    // reply is on the way, as a user would in the middle of the run.
    void pressAfter(char letter, int count) {
        board.onCommand = [this, letter, count, seen = 0](const auto& command) mutable {
            if (pressedAt_ >= 0 || command.bytes.at(0) != letter || ++seen < count) return;
            EXPECT_TRUE(views.message.cancelShown) << "中止 is offered while the operation runs";
            pressedAt_ = static_cast<int>(board.log().size());
            common::RequestCancel(core, *core.services.views.message);
        };
    }
    // The command letters the board took after the press.
    QByteArray lettersAfterPress() const {
        EXPECT_GE(pressedAt_, 0) << "中止 was never pressed";
        return board.letters().mid(pressedAt_);
    }
    // The operation ended as a failure does, telling the user `text`.
    void expectReported(const QString& text) {
        EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
        EXPECT_EQ(dialogText(), text);
        EXPECT_TRUE(views.message.okShown);
        EXPECT_FALSE(views.message.cancelShown);
        EXPECT_TRUE(traceText().contains(common::kCancelTaken + u'\t'));
        EXPECT_TRUE(traceText().contains(text + u'\t'));
        EXPECT_FALSE(board.inProgrammingMode());
        EXPECT_FALSE(core.operation.CancelRequested) << "the request ends with its operation";
    }

private:
    int pressedAt_ = -1;
};

struct Phase {
    const char* name;
    int device;
    bool chipProgrammed;  // the chip holds the images before the run
    void (*run)(actions::Core&);
    char letter;        // 中止 is pressed after the board has taken this command...
    int count;          // ...for the count-th time
    const char* after;  // the commands that follow the press
    StoppedStep step;
    int address;
};

void PrintTo(const Phase& phase, std::ostream* os) { *os << phase.name; }

void RunFuseRead(actions::Core& core) {
    actions::RunAsOperation(core, [&core] { ops::ReadLockAndFuses(core); });
}
void RunFuseWrite(actions::Core& core) {
    actions::RunAsOperation(core, [&core] { ops::WriteLockAndFuses(core); });
}

class CancelPhase : public Cancel, public ::testing::WithParamInterface<Phase> {};

// The current word, or the current byte with its address, is finished; then only "L".
TEST_P(CancelPhase, EndsAtTheNextWordOrByteThroughLeaveProgrammingMode) {
    const Phase& p = GetParam();
    selectDevice(p.device);
    loadImages();
    if (p.chipProgrammed) programChip();
    pressAfter(p.letter, p.count);

    p.run(core);

    EXPECT_EQ(lettersAfterPress(), QByteArray(p.after));
    expectReported(ops::CancelledText(p.step, p.address));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, CancelPhase,
    ::testing::Values(
        // Word 9's low byte is out: its high byte follows, then the flash phase leaves.
        Phase{"ProgramFlashLowByte", kAt90s2313, false, actions::Cmd_btn_program_Click, 'c', 10,
              "CL", StoppedStep::ProgramFlash, 10},
        Phase{"ProgramFlash", kAt90s2313, false, actions::Cmd_btn_program_Click, 'C', 40, "L",
              StoppedStep::ProgramFlash, 40},
        Phase{"ProgramFlashWordWrite", kAttiny26l, false, actions::Cmd_btn_program_Click, 'W', 7,
              "L", StoppedStep::ProgramFlash, 7},
        // Byte 3's address is out: its byte follows.
        Phase{"ProgramEepromAddress", kAt90s2313, false, actions::Cmd_btn_program_Click, 'a', 5,
              "DL", StoppedStep::ProgramEeprom, 4},
        Phase{"ProgramEeprom", kAt90s2313, false, actions::Cmd_btn_program_Click, 'D', 6, "L",
              StoppedStep::ProgramEeprom, 6},
        // The erase has run when the press comes: nothing of the program follows it.
        Phase{"ProgramDuringTheErase", kAt90s2313, false, actions::Cmd_btn_program_Click, 'e', 1,
              "L", StoppedStep::ProgramFlash, 0},
        Phase{"ProgramBeforeTheErase", kAt90s2313, true, actions::Cmd_btn_program_Click, 'P', 2,
              "L", StoppedStep::Erase, 0},
        Phase{"ProgramInItsVerify", kAt90s2313, false, actions::Cmd_btn_program_Click, 'R', 30, "L",
              StoppedStep::VerifyFlash, 30},
        Phase{"VerifyFlash", kAt90s2313, true, actions::Cmd_btn_verify_Click, 'R', 500, "L",
              StoppedStep::VerifyFlash, 500},
        Phase{"VerifyEeprom", kAt90s2313, true, actions::Cmd_btn_verify_Click, 'd', 60, "L",
              StoppedStep::VerifyEeprom, 60},
        Phase{"ReadFlash", kAt90s2313, true, actions::Cmd_btn_read_Click, 'R', 7, "L",
              StoppedStep::ReadFlash, 7},
        Phase{"ReadEeprom", kAt90s2313, true, actions::Cmd_btn_read_Click, 'd', 2, "L",
              StoppedStep::ReadEeprom, 2},
        Phase{"Erase", kAt90s2313, true, actions::Cmd_btn_erase_Click, 'P', 1, "L",
              StoppedStep::Erase, 0},
        // Each lock or fuse command has its own bracket: its "L" comes, nothing after it.
        Phase{"LockFuseRead", kAttiny26l, true, RunFuseRead, 'r', 1, "L", StoppedStep::LockFuseRead,
              0},
        Phase{"LockFuseWriteAfterTheLowFuse", kAttiny26l, true, RunFuseWrite, 'u', 1, "L",
              StoppedStep::LockFuseWritePartly, 0},
        Phase{"LockFuseWriteDuringTheDeviceCheck", kAttiny26l, true, RunFuseWrite, 's', 1, "L",
              StoppedStep::LockFuseWriteNone, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cancel, AStoppedProgramLeavesThePartWrittenAndTheNextProgramSucceeds) {
    selectDevice(kAt90s2313);
    loadImages();
    chip().eeprom.assign(chip().eeprom.size(), 0x55);
    const int dumpsShown = views.dumps.program.shown;
    pressAfter('C', 40);
    actions::Cmd_btn_program_Click(core);

    EXPECT_EQ(views.status.text(views::Panel::Message),
              ops::CancelledText(StoppedStep::ProgramFlash, 40));
    const std::vector<std::uint16_t> words = imageWords();
    for (int w = 0; w < kProgramWords; ++w)
        EXPECT_EQ(chip().flash[w], w < 40 ? words[w] : 0xFFFF) << "word " << w;
    EXPECT_EQ(chip().eeprom, std::vector<std::uint8_t>(chip().eeprom.size(), 0xFF))
        << "erased, and nothing written";
    EXPECT_EQ(views.dumps.program.shown, dumpsShown) << "as after a failed flash phase";
    EXPECT_TRUE(views.verify.reports.empty());
    EXPECT_TRUE(views.status.text(views::Panel::Elapsed).endsWith(QStringLiteral("秒")));

    board.onCommand = nullptr;
    actions::Cmd_btn_program_Click(core);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。"));
    EXPECT_EQ(std::vector<std::uint16_t>(chip().flash.begin(), chip().flash.end()), words);
    EXPECT_EQ(chip().eeprom, imageBytes());
}

TEST_F(Cancel, AStoppedReadKeepsTheWordsReadAndLeavesTheDumpsAndTheLockFuseReadAlone) {
    selectDevice(kAt90s2313);
    loadImages();
    programChip();
    const std::vector<std::uint16_t> chipWords = imageWords();
    image::ClearFlashImage(core.images);
    const int programShown = views.dumps.program.shown;
    const int eepromShown = views.dumps.eeprom.shown;
    pressAfter('R', 7);
    actions::Cmd_btn_read_Click(core);

    const std::vector<std::uint16_t> words = imageWords();
    for (int w = 0; w < 10; ++w) EXPECT_EQ(words[w], w < 7 ? chipWords[w] : 0xFFFF) << w;
    EXPECT_EQ(views.dumps.program.shown, programShown);
    EXPECT_EQ(views.dumps.eeprom.shown, eepromShown);
    EXPECT_FALSE(board.letters().contains('F')) << "no lock and fuse read follows";
}

TEST_F(Cancel, AStoppedVerifyKeepsTheDifferencesFoundSoFarAndShowsNoReport) {
    selectDevice(kAt90s2313);
    loadImages();
    programChip();
    chip().flash[3] = 0x0000;
    pressAfter('R', 500);
    actions::Cmd_btn_verify_Click(core);
    EXPECT_EQ(
        reportLines(),
        (QStringList{QStringLiteral("Flash Program memory address verify"),
                     {},
                     QStringLiteral("PROGRAM Addr(word) = 0003  Original = 1203   NG = 0000")}));
    EXPECT_TRUE(views.verify.reports.empty());
}

TEST_F(Cancel, AnEraseStoppedBeforeTheEraseCommandLeavesTheChipAsItWas) {
    selectDevice(kAt90s2313);
    chip().flash[0] = 0x1234;
    pressAfter('P', 1);
    actions::Cmd_btn_erase_Click(core);
    EXPECT_EQ(chip().flash[0], 0x1234);
    EXPECT_FALSE(board.letters().contains('e'));
    EXPECT_NE(views.status.text(views::Panel::Message), QStringLiteral("チップ イレース完了。"));
}

TEST_F(Cancel, TheRequestIsTakenOnceAndOnlyWhileAnOperationRuns) {
    selectDevice(kAt90s2313);
    loadImages();
    common::RequestCancel(core, *core.services.views.message);
    EXPECT_FALSE(core.operation.CancelRequested);
    EXPECT_FALSE(traceText().contains(common::kCancelTaken));

    board.onCommand = [this, seen = 0](const auto& command) mutable {
        if (command.bytes.at(0) == 'C' && ++seen == 3) {
            common::RequestCancel(core, *core.services.views.message);
            EXPECT_FALSE(views.message.cancelShown) << "the press shows as taken at once";
            common::RequestCancel(core, *core.services.views.message);
        }
    };
    actions::Cmd_btn_program_Click(core);
    EXPECT_EQ(traceText().count(common::kCancelTaken), 1);
    EXPECT_EQ(dialogText(), ops::CancelledText(StoppedStep::ProgramFlash, 3));
}

TEST_F(Cancel, NoteLeftOpenByAnOperationOffersNoStop) {
    selectDevice(kAt90s2313);
    int reads = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        if (command.bytes.startsWith('R') && ++reads == 10) board.faults.silent = true;
    };
    actions::Cmd_btn_read_Click(core);
    EXPECT_EQ(dialogText(), QStringLiteral("フラッシュプログラムメモリ　読出し中....."));
    EXPECT_FALSE(views.message.cancelShown);
}

// The run puts up its notes in the layout that offers 中止 and nothing takes 中止 away while the
// words and bytes go out; the run ends on a result, and 中止 goes with it.
TEST_F(Cancel, EveryNoteOfARunOffersTheStopUntilItsResult) {
    selectDevice(kAt90s2313);
    loadImages();
    board.onCommand = [this](const auto& command) {
        if (QByteArray("cRD").contains(command.bytes.at(0))) {
            EXPECT_TRUE(views.message.cancelShown) << command.text().toStdString();
        }
    };
    const std::size_t before = views.message.shown.size();
    actions::Cmd_btn_program_Click(core);
    const auto& shown = views.message.shown;
    ASSERT_GT(shown.size(), before + 1);
    for (std::size_t i = before; i + 1 < shown.size(); ++i)
        EXPECT_EQ(shown[i].first, views::MessageLayout::Progress) << shown[i].second.toStdString();
    EXPECT_EQ(shown.back().first, views::MessageLayout::Result);
    EXPECT_FALSE(views.message.cancelShown);
}

struct Text {
    StoppedStep step;
    int address;
    const char* text;
};

class CancelText : public ::testing::TestWithParam<Text> {};

TEST_P(CancelText, SaysWhoStoppedWhereAndWhatIsLeft) {
    EXPECT_EQ(ops::CancelledText(GetParam().step, GetParam().address),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CancelText,
    ::testing::Values(
        Text{StoppedStep::ProgramFlash, 0x1A,
             "ユーザーが中止しました（フラッシュ プログラム中）。\r\n"
             "アドレス(word) = 001A から先は書き込んでいません。\r\n"
             "プログラムは途中までです。使用前に再プログラムしてください。"},
        Text{StoppedStep::ProgramEeprom, 0x7F,
             "ユーザーが中止しました（ＥＥＰＲＯＭ プログラム中）。\r\n"
             "アドレス(byte) = 007F から先は書き込んでいません。\r\n"
             "プログラムは途中までです。使用前に再プログラムしてください。"},
        Text{StoppedStep::VerifyFlash, 0x0FFF,
             "ユーザーが中止しました（フラッシュ ベリファイ中）。\r\n"
             "アドレス(word) = 0FFF から先は比較していません。"},
        Text{StoppedStep::VerifyEeprom, 2,
             "ユーザーが中止しました（ＥＥＰＲＯＭ ベリファイ中）。\r\n"
             "アドレス(byte) = 0002 から先は比較していません。"},
        Text{StoppedStep::ReadFlash, 0x100,
             "ユーザーが中止しました（フラッシュ 読出し中）。\r\n"
             "アドレス(word) = 0100 から先は読み出していません。"},
        Text{StoppedStep::ReadEeprom, 0,
             "ユーザーが中止しました（ＥＥＰＲＯＭ 読出し中）。\r\n"
             "アドレス(byte) = 0000 から先は読み出していません。"},
        Text{StoppedStep::Erase, 0,
             "ユーザーが中止しました（チップ イレース中）。\r\nデバイスは消去していません。"},
        Text{StoppedStep::LockFuseRead, 0,
             "ユーザーが中止しました（Lock/Fuse bit リード中）。\r\n"
             "残りのビットは読み出していません。"},
        Text{StoppedStep::LockFuseWriteNone, 0,
             "ユーザーが中止しました（Lock/Fuse bit ライト中）。\r\n"
             "デバイスには何も書き込んでいません。"},
        Text{StoppedStep::LockFuseWritePartly, 0,
             "ユーザーが中止しました（Lock/Fuse bit ライト中）。\r\n"
             "書込みは途中までです。もう一度ライトしてください。"}));

}  // namespace
