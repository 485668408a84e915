// The Read and Erase commands against the simulated board.
#include <QFile>

#include "actions/main_commands.h"
#include "image/dumps.h"
#include "image/images.h"
#include "ops_fixture.h"

namespace {

class ReadErase : public OpsFixture {};

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(ReadErase, ReadBringsTheChipIntoClearedImagesAndRewritesTheDumps) {
    selectDevice(kAt90s8515);
    loadExample(QStringLiteral("at90s8515_wave"));
    programChip();
    const auto words = imageWords();
    const auto bytes = imageBytes();
    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    core.images.FlashImage[2 * 4096] = 0x42;  // beyond the device: left alone

    actions::Cmd_btn_read_Click(core);

    EXPECT_EQ(imageWords(), words);
    EXPECT_EQ(imageBytes(), bytes);
    EXPECT_EQ(core.images.FlashImage[2 * 4096], 0x42);
    EXPECT_EQ(FileText(folder() + image::kFlashDumpFile), image::FlashDumpText(core.images));
    EXPECT_EQ(FileText(folder() + image::kEepromDumpFile), image::EepromDumpText(core.images));
    EXPECT_TRUE(image::FlashDumpText(core.images).contains(QStringLiteral("0000: ")));
    EXPECT_EQ(
        views.status.text(views::Panel::Message),
        QStringLiteral("プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。"));
    EXPECT_TRUE(views.status.text(views::Panel::Elapsed).endsWith(QStringLiteral("秒")));
}

TEST_F(ReadErase, ReadOfASilentBoardEndsAtTheFirstMissingWord) {
    selectDevice(kAt90s2313);
    int reads = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        if (command.bytes.startsWith('R') && ++reads == 10) board.faults.silent = true;
    };
    const QString dumpBefore = FileText(folder() + image::kFlashDumpFile);
    actions::Cmd_btn_read_Click(core);
    EXPECT_TRUE(board.letters().endsWith("RR"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Read Program Memory R"));
    EXPECT_EQ(dialogText(), QStringLiteral("フラッシュプログラムメモリ　読出し中....."));
    EXPECT_EQ(FileText(folder() + image::kFlashDumpFile), dumpBefore);
}

TEST_F(ReadErase, ReadWithABoardSilentInTheEepromReportsItsFailure) {
    selectDevice(kAt90s2313);
    int dataReads = 0;
    double silentFrom = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        if (command.bytes.startsWith('d') && ++dataReads == 20) {
            board.faults.silent = true;
            silentFrom = clock.now();
        }
    };
    actions::Cmd_btn_read_Click(core);
    // The next address select is not answered; the loop ends there, "L" follows.
    EXPECT_TRUE(board.letters().endsWith("adaL"));
    EXPECT_LE(clock.now() - silentFrom, 5 + 1 + 0.5);
    EXPECT_EQ(dialogText(), QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し失敗"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し失敗"));
    EXPECT_TRUE(views.status.text(views::Panel::Elapsed).endsWith(QStringLiteral("秒")));
}

TEST_F(ReadErase, EraseOfALockedChipErasesWhateverTheSignatureCheckSays) {
    selectDevice(kAt90s2313);
    chip().flash[0] = 0x1234;
    chip().lock = 0xF9;  // LB1 and LB2 programmed: the signature reads 00 01 02
    actions::Cmd_btn_erase_Click(core);
    // The check runs right after the connection, before programming mode: the locked chip's
    // signature costs five readings and brings the protection message; the erase follows.
    EXPECT_NE(board.letters().indexOf("\x1bsssssAPeL"), -1) << board.letters().constData();
    EXPECT_TRUE(traceText().contains(
        QStringLiteral("デバイスがソケットに正しくセットされていないか、プロテクトされています。"
                       "プロテクトのときは、チップイレース([イレース]ボタン)を押してください。")));
    EXPECT_EQ(chip().flash[0], 0xFFFF);
    EXPECT_EQ(chip().lock, 0xFF);
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("チップ イレース完了。"));
}

TEST_F(ReadErase, EraseThenReadGivesBlankImages) {
    selectDevice(kAt90s2313);
    loadExample(QStringLiteral("at90s2313_blink"));
    const auto words = imageWords();
    chip().flash = words;
    actions::Cmd_btn_erase_Click(core);
    EXPECT_FALSE(views.message.open);
    EXPECT_EQ(imageWords(), words);  // erasing the chip leaves the images alone
    actions::Cmd_btn_read_Click(core);
    EXPECT_EQ(imageWords(), std::vector<std::uint16_t>(1024, 0xFFFF));
    EXPECT_EQ(imageBytes(), std::vector<std::uint8_t>(128, 0xFF));
}

TEST_F(ReadErase, EraseFailureIsReported) {
    selectDevice(kAt90s2313);
    board.faults.refusedLetters = "e";
    actions::Cmd_btn_erase_Click(core);
    EXPECT_EQ(dialogText(), QStringLiteral("チップ イレース失敗"));
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("チップ イレース失敗"));
}

}  // namespace
