// Program, read and verify through QtSerialPort and boardsim on a pseudo-terminal, on the real
// clock, with the chip boardsim saves on every "L" as the witness of what was programmed.
#include <gtest/gtest.h>

#include <QFile>
#include <array>

#include "actions/main_commands.h"
#include "common/settings.h"
#include "devices/device_selection.h"
#include "image/hex_reader.h"
#include "image/images.h"
#include "ops/verify_report.h"
#include "support/device_indexes.h"
#include "support/example_files.h"
#include "support/pty_fixture.h"

namespace {

const QString kAllOk =
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。");

using FlashImage = std::array<std::uint8_t, image::Images::FlashImageSize>;
using EepromImage = std::array<std::uint8_t, image::Images::EepromImageSize>;

class ProgramPty : public PtyFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PtyFixture::SetUp());
        core.session.Com = core.session.makePort();
        common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                             QStringLiteral("1"));
        startBoard({QStringLiteral("--save"), chipFolder()});
        devices::FillDeviceList(*core.services.views.device);
        devices::SelectDevice(core.selection, *core.services.views.device, kAttiny26l);
        devices::ApplyChosenDevice(core);
    }

    QString chipFolder() const { return dir_.filePath(QStringLiteral("chip")); }

    // Reads a pair of HEX files into cleared images and hands back their device-sized parts.
    void readPair(const QString& code, const QString& data, FlashImage& flash,
                  EepromImage& eeprom) {
        image::ClearFlashImage(core.images);
        image::ClearEepromImage(core.images);
        core.images.CodeFileName = code;
        core.images.DataFileName = data;
        EXPECT_TRUE(image::ReadCodeHex(core));
        EXPECT_TRUE(image::ReadDataHex(core));
        flash = core.images.FlashImage;
        eeprom = core.images.EepromImage;
    }

    void loadExample() {
        readPair(ExampleFile(QStringLiteral("attiny26_pwm.hex")),
                 ExampleFile(QStringLiteral("attiny26_pwm.eep")), exampleFlash_, exampleEeprom_);
    }

    FlashImage exampleFlash_{};
    EepromImage exampleEeprom_{};
};

TEST_F(ProgramPty, ProgramThenReadBackTheAttiny26Example) {
    loadExample();
    actions::Cmd_btn_program_Click(core);
    ASSERT_EQ(views_.status.text(views::Panel::Message), kAllOk);

    // The chip boardsim saved on the last "L" holds exactly the files' bytes.
    FlashImage chipFlash{};
    EepromImage chipEeprom{};
    readPair(chipFolder() + QStringLiteral("/flash.hex"),
             chipFolder() + QStringLiteral("/eeprom.eep"), chipFlash, chipEeprom);
    EXPECT_EQ(chipFlash, exampleFlash_);
    EXPECT_EQ(chipEeprom, exampleEeprom_);

    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    actions::Cmd_btn_read_Click(core);
    EXPECT_EQ(core.images.FlashImage, exampleFlash_);
    EXPECT_EQ(core.images.EepromImage, exampleEeprom_);
}

TEST_F(ProgramPty, VerifyAgainstChangedImagesNamesTheTwoDifferences) {
    loadExample();
    actions::Cmd_btn_program_Click(core);
    ASSERT_EQ(views_.status.text(views::Panel::Message), kAllOk);
    core.images.FlashImage[2 * 3] ^= 0x01;  // word 3, high byte
    core.images.EepromImage[1] ^= 0x80;

    actions::Cmd_btn_verify_Click(core);
    QFile report(ops::VerifyReportPath(core.services.ProgramFolder));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = report.readAll().split('\n');
    ASSERT_EQ(lines.size(), 8);  // seven lines, each ended by CR LF
    EXPECT_TRUE(lines[2].startsWith("PROGRAM Addr(word) = 0003  Original = "))
        << lines[2].constData();
    EXPECT_TRUE(lines[6].startsWith("EEPROM  Addr(byte) = 0001  Original = "))
        << lines[6].constData();
    EXPECT_EQ(views_.verify.reports.size(), 1u);
    EXPECT_EQ(views_.message.shownText(), QStringLiteral("ベリファイ　FLASH : NG / EEPROM : NG"));
}

}  // namespace
