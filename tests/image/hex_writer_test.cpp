#include "image/hex_writer.h"

#include <QFile>
#include <random>
#include <set>

#include "devices/catalogue.h"
#include "image/hex_reader.h"
#include "image/images.h"
#include "image_fixture.h"
#include "srec_tool.h"
#include "support/write_protection.h"
#include "support/file_size_limit.h"

namespace {

class HexWriter : public ImageFixture {
protected:
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QList<QByteArray> lines(const QString& file) {
        QList<QByteArray> result = contents(file).split('\n');
        if (!result.isEmpty() && result.last().isEmpty()) result.removeLast();
        return result;
    }
    // Random bytes everywhere in both images, so a round trip shows every byte's place.
    void fillRandom(unsigned seed) {
        std::mt19937 random(seed);
        for (auto& b : core.images.FlashImage) b = static_cast<std::uint8_t>(random());
        for (auto& b : core.images.EepromImage) b = static_cast<std::uint8_t>(random());
    }
};

TEST_F(HexWriter, CodeFileStartsWithTheWordsLowByteFirst) {
    core.images.FlashWords = 512;
    core.images.FlashImage[0] = 0x94;
    core.images.FlashImage[1] = 0x0C;
    core.images.FlashImage[2] = 0x00;
    core.images.FlashImage[3] = 0x34;
    core.images.CodeSaveFileName = path("out.hex");
    ASSERT_TRUE(image::WriteCodeHex(core.images, *core.services.views.prompts));
    const QList<QByteArray> text = lines(core.images.CodeSaveFileName);
    ASSERT_EQ(text.size(), 65);
    EXPECT_EQ(text[0], ":100000000C943400FFFFFFFFFFFFFFFFFFFFFFFF28\r");
    EXPECT_EQ(text[1], ":10001000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0\r");
    EXPECT_EQ(text[64], ":00000001FF\r");
    EXPECT_TRUE(views.prompts.boxes.empty());
}

TEST_F(HexWriter, RecordCountsFollowTheDeviceSize) {
    const struct {
        int flashWords;
        int eepromBytes;
        int codeLines;
        int dataLines;
    } cases[] = {{512, 64, 65, 5},
                 {1024, 128, 129, 9},
                 {2048, 256, 257, 17},
                 {4096, 512, 513, 33},
                 {1024, 0, 129, 1}};
    core.images.CodeSaveFileName = path("count.hex");
    core.images.DataSaveFileName = path("count.eep");
    for (const auto& c : cases) {
        core.images.FlashWords = c.flashWords;
        core.images.EepromBytes = c.eepromBytes;
        ASSERT_TRUE(image::WriteCodeHex(core.images, *core.services.views.prompts));
        ASSERT_TRUE(image::WriteDataHex(core.images, *core.services.views.prompts));
        const QList<QByteArray> code = lines(core.images.CodeSaveFileName);
        const QList<QByteArray> data = lines(core.images.DataSaveFileName);
        EXPECT_EQ(code.size(), c.codeLines) << c.flashWords;
        EXPECT_EQ(data.size(), c.dataLines) << c.eepromBytes;
        // Every line is a full record but the end record, and all addresses run in 16-byte steps.
        for (qsizetype i = 0; i + 1 < data.size(); ++i) {
            EXPECT_EQ(data[i].size(), 44);
            EXPECT_TRUE(data[i].startsWith(
                ":10" + QByteArray::number(i * 16, 16).toUpper().rightJustified(4, '0') + "00"))
                << data[i].toStdString();
        }
        EXPECT_EQ(data.last(), ":00000001FF\r");
    }
}

TEST_F(HexWriter, DataBeyondTheDeviceIsNotWritten) {
    core.images.FlashWords = 512;
    core.images.EepromBytes = 128;
    core.images.FlashImage[1024] = 0x12;  // word 512
    core.images.EepromImage[128] = 0x34;
    core.images.CodeSaveFileName = path("beyond.hex");
    core.images.DataSaveFileName = path("beyond.eep");
    ASSERT_TRUE(image::WriteCodeHex(core.images, *core.services.views.prompts));
    ASSERT_TRUE(image::WriteDataHex(core.images, *core.services.views.prompts));
    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    core.images.CodeFileName = core.images.CodeSaveFileName;
    core.images.DataFileName = core.images.DataSaveFileName;
    ASSERT_TRUE(image::ReadCodeHex(core));
    ASSERT_TRUE(image::ReadDataHex(core));
    EXPECT_EQ(core.images.FlashImage[1024], 0xFF);
    EXPECT_EQ(core.images.EepromImage[128], 0xFF);
    EXPECT_EQ(lines(core.images.DataSaveFileName).last(), ":00000001FF\r");
}

TEST_F(HexWriter, RoundTripForEveryDeviceSize) {
    std::set<std::pair<int, int>> sizes;
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue)
        sizes.insert({entry.flashWords, entry.eepromBytes});
    unsigned seed = 1;
    for (const auto& [words, bytes] : sizes) {
        core.images.FlashWords = words;
        core.images.EepromBytes = bytes;
        fillRandom(seed++);
        const auto flash = core.images.FlashImage;
        const auto eeprom = core.images.EepromImage;
        core.images.CodeSaveFileName = core.images.CodeFileName = path("trip.hex");
        core.images.DataSaveFileName = core.images.DataFileName = path("trip.eep");
        ASSERT_TRUE(image::WriteCodeHex(core.images, *core.services.views.prompts));
        ASSERT_TRUE(image::WriteDataHex(core.images, *core.services.views.prompts));
        image::ClearFlashImage(core.images);
        image::ClearEepromImage(core.images);
        ASSERT_TRUE(image::ReadCodeHex(core)) << words;
        ASSERT_TRUE(image::ReadDataHex(core)) << bytes;
        for (int i = 0; i < 2 * words; ++i)
            ASSERT_EQ(core.images.FlashImage[i], flash[i]) << words << " index " << i;
        for (int i = 0; i < bytes; ++i)
            ASSERT_EQ(core.images.EepromImage[i], eeprom[i]) << bytes << " index " << i;
        EXPECT_EQ(core.images.FlashImage[2 * words], 0xFF) << words;
        EXPECT_EQ(core.images.EepromImage[bytes], 0xFF) << bytes;
    }
    EXPECT_GE(sizes.size(), 4u);
}

TEST_F(HexWriter, SrecCatAcceptsWrittenFilesWithChecksumsCheckedAndReadsTheSameBytes) {
    if (!SrecCatInstalled()) GTEST_SKIP() << "srec_cat (package srecord) is not installed";
    core.images.FlashWords = 4096;
    core.images.EepromBytes = 512;
    fillRandom(99);
    core.images.CodeSaveFileName = path("tool.hex");
    core.images.DataSaveFileName = path("tool.eep");
    ASSERT_TRUE(image::WriteCodeHex(core.images, *core.services.views.prompts));
    ASSERT_TRUE(image::WriteDataHex(core.images, *core.services.views.prompts));
    QString errors;
    const QByteArray code = SrecCatBinary(core.images.CodeSaveFileName, 2 * 4096, &errors);
    ASSERT_EQ(code.size(), 2 * 4096) << errors.toStdString();
    for (int a = 0; a < 2 * 4096; ++a)
        ASSERT_EQ(static_cast<std::uint8_t>(code[a]), core.images.FlashImage[a ^ 1])
            << "file address " << a;
    const QByteArray data = SrecCatBinary(core.images.DataSaveFileName, 512, &errors);
    ASSERT_EQ(data.size(), 512) << errors.toStdString();
    for (int a = 0; a < 512; ++a)
        ASSERT_EQ(static_cast<std::uint8_t>(data[a]), core.images.EepromImage[a]);

    // The check is real: srec_cat refuses the same file with one checksum spoiled.
    QByteArray spoiled = contents(core.images.DataSaveFileName);
    spoiled[42] = spoiled[42] == '0' ? '1' : '0';
    QFile bad(path("spoiled.eep"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(spoiled);
    bad.close();
    EXPECT_TRUE(SrecCatBinary(bad.fileName(), 512).isEmpty());
}

TEST_F(HexWriter, AReadOnlyTargetIsReportedAndLeftAsItWas) {
    core.images.FlashWords = 512;
    core.images.CodeSaveFileName = path("locked.hex");
    QFile old(core.images.CodeSaveFileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file\r\n");
    old.close();
    const WriteProtection protection(core.images.CodeSaveFileName);
    if (!protection.active()) GTEST_SKIP() << "cannot write-protect a file here";
    EXPECT_FALSE(image::WriteCodeHex(core.images, *core.services.views.prompts));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].icon, views::MessageIcon::Critical);
    EXPECT_EQ(views.prompts.boxes[0].buttons, views::MessageButtons::Ok);
    EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("ファイル保存"));
    EXPECT_TRUE(views.prompts.boxes[0].text.startsWith(
        QStringLiteral("リードオンリーファイルにアクセスしました。\r\n") +
        core.images.CodeSaveFileName + QStringLiteral(" を書き込めませんでした : ")))
        << views.prompts.boxes[0].text.toStdString();
    EXPECT_EQ(contents(core.images.CodeSaveFileName), QByteArray("the old file\r\n"));
}

TEST_F(HexWriter, AMissingFolderOrNameIsAFailedSave) {
    core.images.EepromBytes = 128;
    for (const QString& target : {path("no/such/folder/x.eep"), QString()}) {
        views.prompts.boxes.clear();
        core.images.DataSaveFileName = target;
        EXPECT_FALSE(image::WriteDataHex(core.images, *core.services.views.prompts))
            << target.toStdString();
        ASSERT_EQ(views.prompts.boxes.size(), 1u);
        EXPECT_TRUE(views.prompts.boxes[0].text.startsWith(
            QStringLiteral("ファイル保存できませんでした。")));
        // A named file is named, with the system's reason.
        EXPECT_EQ(views.prompts.boxes[0].text.contains(QStringLiteral("を書き込めませんでした : ")),
                  !target.isEmpty());
        EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("ファイル保存"));
    }
}

TEST_F(HexWriter, ADiskThatFillsMidFileLeavesTheOldFileAndSaysWhy) {
    core.images.FlashWords = 4096;
    fillRandom(7);
    core.images.CodeSaveFileName = path("chip.hex");
    QFile old(core.images.CodeSaveFileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file\r\n");
    old.close();
    {
        const FileSizeLimit limit(16384);
        EXPECT_FALSE(image::WriteCodeHex(core.images, *core.services.views.prompts));
    }
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_TRUE(views.prompts.boxes[0].text.startsWith(
        QStringLiteral("ファイル保存できませんでした。\r\n") + core.images.CodeSaveFileName +
        QStringLiteral(" を書き込めませんでした : ")))
        << views.prompts.boxes[0].text.toStdString();
    EXPECT_EQ(contents(core.images.CodeSaveFileName), QByteArray("the old file\r\n"));
}

}  // namespace
