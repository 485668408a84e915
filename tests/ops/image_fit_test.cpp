// Program and Verify with images that hold more than the selected device: they stop before the
// board hears a byte, instead of leaving the excess out and calling the result OK.
#include <QFile>

#include "actions/main_commands.h"
#include "image/hex_reader.h"
#include "ops_fixture.h"
#include "support/test_values.h"

namespace {

const QString kFlashBeyond = QStringLiteral(
    "フラッシュプログラムメモリのデータがデバイスの容量を超えています。 最終アドレス(word) = 0400、"
    "容量 = 1024 word (0000～03FF)");
const QString kEepromBeyond = QStringLiteral(
    "ＥＥＰＲＯＭデータメモリのデータがデバイスの容量を超えています。 最終アドレス(byte) = 0080、"
    "容量 = 128 byte (0000～007F)");
const QString kProgramStopped = QStringLiteral("プログラミングを中止しました。");
const QString kVerifyStopped = QStringLiteral("ベリファイを中止しました。");

class ImageFit : public OpsFixture {
protected:
    void SetUp() override {
        OpsFixture::SetUp();
        selectDevice(kAt90s2313);  // 1024 words, 128 bytes
        loadExample(QStringLiteral("at90s2313_blink"));
    }
};

struct Excess {
    const char* name;
    bool program;       // else Verify
    bool flashBeyond;   // a byte of word 1024 (the first one past the chip) is set
    bool eepromBeyond;  // EEPROM byte 128 is set
    QStringList expected;
};

class ImageFitCase : public ImageFit, public ::testing::WithParamInterface<Excess> {};

TEST_P(ImageFitCase, StopsWithTheReasonAndSendsNothing) {
    const Excess& c = GetParam();
    // The low byte of word 1024 alone: one stray byte is enough.
    if (c.flashBeyond) core.images.FlashImage[2 * 1024 + 1] = 0x00;
    if (c.eepromBeyond) core.images.EepromImage[128] = 0x5A;

    if (c.program)
        actions::Cmd_btn_program_Click(core);
    else
        actions::Cmd_btn_verify_Click(core);

    EXPECT_TRUE(board.log().empty()) << board.letters().toStdString();
    const QString text = c.expected.join(QStringLiteral("\r\n"));
    EXPECT_EQ(dialogText(), text);
    EXPECT_TRUE(views.message.okShown);
    EXPECT_EQ(views.status.text(views::Panel::Message), text);
    EXPECT_TRUE(traceText().contains(text + u'\t'));
    EXPECT_FALSE(core.operation.OperationRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFitCase,
    ::testing::Values(
        Excess{"ProgramFlash", true, true, false, {kFlashBeyond, kProgramStopped}},
        Excess{"ProgramEeprom", true, false, true, {kEepromBeyond, kProgramStopped}},
        Excess{"ProgramBoth", true, true, true, {kFlashBeyond, kEepromBeyond, kProgramStopped}},
        Excess{"VerifyFlash", false, true, false, {kFlashBeyond, kVerifyStopped}},
        Excess{"VerifyEeprom", false, false, true, {kEepromBeyond, kVerifyStopped}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of 1,025 words for a 1,024-word chip: the reader takes it whole, Program refuses it.
TEST_F(ImageFit, AFileOneWordLongerThanTheChipIsNotProgrammed) {
    core.images.CodeFileName = folder() + QStringLiteral("long.hex");
    QFile file(core.images.CodeFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(":0207FE000102F6\r\n:020800000304EF\r\n:00000001FF\r\n");  // words 1023, 1024
    file.close();
    ASSERT_TRUE(image::ReadCodeHex(core));
    actions::Cmd_btn_program_Click(core);
    EXPECT_TRUE(board.log().empty());
    EXPECT_EQ(dialogText(), kFlashBeyond + QStringLiteral("\r\n") + kProgramStopped);
}

TEST_F(ImageFit, DataUpToTheLastAddressOfTheChipIsProgrammed) {
    core.images.FlashImage[2 * 1023] = 0x12;
    core.images.EepromImage[127] = 0x34;
    actions::Cmd_btn_program_Click(core);
    EXPECT_EQ(chip().flash[1023], 0x12FF);
    EXPECT_EQ(chip().eeprom[127], 0x34);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。"));
}

}  // namespace
