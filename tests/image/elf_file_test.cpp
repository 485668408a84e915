#include "actions/elf_file.h"

#include <elf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "actions/file_commands.h"
#include "devices/device_selection.h"
#include "devices/fuse_layouts.h"
#include "image_fixture.h"
#include "ops/image_fit.h"
#include "ops/program_device.h"
#include "support/device_indexes.h"

namespace {

using ::testing::HasSubstr;

QString Fixture(const char* name) {
    return QStringLiteral(MIRETH_ELF_FIXTURES "/") + QLatin1String(name);
}

// The ELF fixture of the ATtiny26L opened through the window's commands.
class ElfFile : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        selectDevice(kAttiny26l);
        elf = path("app.elf");
        ASSERT_TRUE(QFile::copy(Fixture("app1.elf"), elf));
    }
    void selectDevice(int index) {
        devices::FillDeviceList(*core.services.views.device);
        devices::SelectDevice(core.selection, *core.services.views.device, index);
        devices::ApplyDeviceSelection(core);
    }
    void open(const QString& file) {
        views.prompts.fileAnswers.push_back(file);
        actions::mnuFileOpen_Click(core);
    }
    void replaceWith(const char* fixture) {
        ASSERT_TRUE(QFile::remove(elf));
        ASSERT_TRUE(QFile::copy(Fixture(fixture), elf));
    }
    QString elf;
};

TEST_F(ElfFile, OpenFillsBothImagesAndNamesTheElfFile) {
    open(elf);
    EXPECT_EQ(core.images.CodeFileName, elf);
    EXPECT_EQ(core.images.DataFileName, elf);
    EXPECT_EQ(views.dumps.program.caption, QStringLiteral("Program : ") + elf);
    EXPECT_EQ(views.dumps.eeprom.caption, QStringLiteral("EEPROM : ") + elf);
    EXPECT_NE(core.images.FlashImage[1], 0xFF);  // the reset vector's low byte
    EXPECT_TRUE(views.dumps.eeprom.text.startsWith(QStringLiteral("0000: 10 20 30 40 01 FF")));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ファイルをオープンしました。"));
}

TEST_F(ElfFile, FuseAndLockValuesAreOfferedInThePanelNotWritten) {
    open(elf);
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseC), 0xE4);
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseD), 0xF6);
    EXPECT_EQ(devices::ComposeLockByte(core.selection, devices::kLockL2Bytes), 0xFE);
    EXPECT_EQ(views.device.fileValues, QStringLiteral("app.elf"));
    EXPECT_THAT(traceText().toStdString(), ::testing::Not(HasSubstr("ライト")));
    // Another device's lists are its own again.
    selectDevice(kAttiny12l);
    EXPECT_EQ(views.device.fileValues, QString());
}

TEST_F(ElfFile, ADeviceWithoutFuseFieldsSaysTheFilesFuseValuesWereIgnored) {
    selectDevice(kAt90s2313);
    open(elf);
    EXPECT_EQ(
        views.message.shownText(),
        QStringLiteral("ヒューズビットの値 0xE4 0xF6 は、選択中のデバイスに設定する項目がないため"
                       "無視しました。\r\nファイル : ") +
            elf);
    // The lock byte 0xFE has bits 2..1 at 11, the AT90S2313's プロテクトなし.
    EXPECT_EQ(views.device.list(views::PanelList::Lock).index, 2);
    EXPECT_EQ(views.device.fileValues, QStringLiteral("app.elf"));
}

TEST_F(ElfFile, ARefusedFileLoadsNothingAndNamesFileAndReason) {
    open(elf);
    const auto flash = core.images.FlashImage;
    const auto eeprom = core.images.EepromImage;
    QFile file(elf);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(0x100));
    file.close();
    views.status.setPanel(views::Panel::Message, QString());

    core.images.ReloadRequested = true;
    actions::mnuFileOpen_Click(core);
    const QString report = QStringLiteral("ELF ファイルのオープンエラー\r\n") + elf +
                           QStringLiteral("\r\nファイルが途中で切れています");
    EXPECT_EQ(views.message.shownText(), report);
    EXPECT_EQ(views.status.text(views::Panel::Message), report);
    EXPECT_EQ(core.images.FlashImage, flash);
    EXPECT_EQ(core.images.EepromImage, eeprom);
}

// Code linked beyond the chip's 2 KiB loads (the images hold 64 KiB) and is stopped before the
// board hears anything, as a HEX file's would be.
TEST_F(ElfFile, CodeBeyondTheChipGetsTheReportOfAnImageLargerThanTheChip) {
    QFile file(elf);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    Elf32_Ehdr header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    const std::uint32_t address = 0x1000;
    std::memcpy(bytes.data() + header.e_phoff + offsetof(Elf32_Phdr, p_paddr), &address,
                sizeof address);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    open(elf);
    EXPECT_NE(core.images.FlashImage[0x1001], 0xFF);
    EXPECT_FALSE(ops::ImagesFitDevice(core, ops::ProgrammingStoppedText()));
    EXPECT_THAT(views.message.shownText().toStdString(),
                HasSubstr("のデータがデバイスの容量を超えています。"));
    EXPECT_THAT(views.message.shownText().toStdString(),
                HasSubstr("プログラミングを中止しました。"));
}

TEST_F(ElfFile, ReloadReadsTheRebuiltFile) {
    open(elf);
    replaceWith("app2.elf");
    core.images.ReloadRequested = true;
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(core.images.EepromImage[4], 0x02);
}

TEST_F(ElfFile, OpenCodeOnlyTakesTheFlashAndLeavesTheEeprom) {
    core.images.EepromImage[0] = 0x99;
    views.prompts.fileAnswers.push_back(elf);
    actions::mnuFileOpenCode_Click(core);
    EXPECT_NE(core.images.FlashImage[1], 0xFF);
    EXPECT_EQ(core.images.EepromImage[0], 0x99);
}

TEST_F(ElfFile, SaveWritesAHexPairBesideTheElfFileNeverOverIt) {
    open(elf);
    const QByteArray before = [this] {
        QFile f(elf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    views.prompts.fileAnswers.push_back(path("app.hex"));
    actions::mnuFileSave_Click(core);
    ASSERT_EQ(views.prompts.fileDialogs.size(), 2u);
    EXPECT_TRUE(views.prompts.fileDialogs.back().save);
    EXPECT_EQ(views.prompts.fileDialogs.back().fileName, path("app.hex"));
    EXPECT_TRUE(QFile::exists(path("app.hex")));
    EXPECT_TRUE(QFile::exists(path("app.eep")));
    QFile f(elf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

}  // namespace
