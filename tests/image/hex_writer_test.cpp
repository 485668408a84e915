#include "image/hex_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <random>
#include <set>

#include "devices/catalogue.h"
#include "image/hex_reader.h"
#include "image/images.h"
#include "image_fixture.h"
#include "srec_tool.h"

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
        for (auto& b : st().FlashImage) b = static_cast<std::uint8_t>(random());
        for (auto& b : st().EepromImage) b = static_cast<std::uint8_t>(random());
    }
};

TEST_F(HexWriter, CodeFileStartsWithTheWordsLowByteFirst) {
    st().FlashWords = 512;
    st().FlashImage[0] = 0x94;
    st().FlashImage[1] = 0x0C;
    st().FlashImage[2] = 0x00;
    st().FlashImage[3] = 0x34;
    st().CodeSaveFileName = path("out.hex");
    ASSERT_TRUE(image::WriteCodeHex());
    const QList<QByteArray> text = lines(st().CodeSaveFileName);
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
    st().CodeSaveFileName = path("count.hex");
    st().DataSaveFileName = path("count.eep");
    for (const auto& c : cases) {
        st().FlashWords = c.flashWords;
        st().EepromBytes = c.eepromBytes;
        ASSERT_TRUE(image::WriteCodeHex());
        ASSERT_TRUE(image::WriteDataHex());
        const QList<QByteArray> code = lines(st().CodeSaveFileName);
        const QList<QByteArray> data = lines(st().DataSaveFileName);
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
    st().FlashWords = 512;
    st().EepromBytes = 128;
    st().FlashImage[1024] = 0x12;  // word 512
    st().EepromImage[128] = 0x34;
    st().CodeSaveFileName = path("beyond.hex");
    st().DataSaveFileName = path("beyond.eep");
    ASSERT_TRUE(image::WriteCodeHex());
    ASSERT_TRUE(image::WriteDataHex());
    image::ClearFlashImage();
    image::ClearEepromImage();
    st().CodeFileName = st().CodeSaveFileName;
    st().DataFileName = st().DataSaveFileName;
    ASSERT_TRUE(image::ReadCodeHex());
    ASSERT_TRUE(image::ReadDataHex());
    EXPECT_EQ(st().FlashImage[1024], 0xFF);
    EXPECT_EQ(st().EepromImage[128], 0xFF);
    EXPECT_EQ(lines(st().DataSaveFileName).last(), ":00000001FF\r");
}

TEST_F(HexWriter, RoundTripForEveryDeviceSize) {
    std::set<std::pair<int, int>> sizes;
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue)
        sizes.insert({entry.flashWords, entry.eepromBytes});
    unsigned seed = 1;
    for (const auto& [words, bytes] : sizes) {
        st().FlashWords = words;
        st().EepromBytes = bytes;
        fillRandom(seed++);
        const auto flash = st().FlashImage;
        const auto eeprom = st().EepromImage;
        st().CodeSaveFileName = st().CodeFileName = path("trip.hex");
        st().DataSaveFileName = st().DataFileName = path("trip.eep");
        ASSERT_TRUE(image::WriteCodeHex());
        ASSERT_TRUE(image::WriteDataHex());
        image::ClearFlashImage();
        image::ClearEepromImage();
        ASSERT_TRUE(image::ReadCodeHex()) << words;
        ASSERT_TRUE(image::ReadDataHex()) << bytes;
        for (int i = 0; i < 2 * words; ++i)
            ASSERT_EQ(st().FlashImage[i], flash[i]) << words << " index " << i;
        for (int i = 0; i < bytes; ++i)
            ASSERT_EQ(st().EepromImage[i], eeprom[i]) << bytes << " index " << i;
        EXPECT_EQ(st().FlashImage[2 * words], 0xFF) << words;
        EXPECT_EQ(st().EepromImage[bytes], 0xFF) << bytes;
    }
    EXPECT_GE(sizes.size(), 4u);
}

TEST_F(HexWriter, SrecCatAcceptsWrittenFilesWithChecksumsCheckedAndReadsTheSameBytes) {
    if (!SrecCatInstalled()) GTEST_SKIP() << "srec_cat (package srecord) is not installed";
    st().FlashWords = 4096;
    st().EepromBytes = 512;
    fillRandom(99);
    st().CodeSaveFileName = path("tool.hex");
    st().DataSaveFileName = path("tool.eep");
    ASSERT_TRUE(image::WriteCodeHex());
    ASSERT_TRUE(image::WriteDataHex());
    QString errors;
    const QByteArray code = SrecCatBinary(st().CodeSaveFileName, 2 * 4096, &errors);
    ASSERT_EQ(code.size(), 2 * 4096) << errors.toStdString();
    for (int a = 0; a < 2 * 4096; ++a)
        ASSERT_EQ(static_cast<std::uint8_t>(code[a]), st().FlashImage[a ^ 1])
            << "file address " << a;
    const QByteArray data = SrecCatBinary(st().DataSaveFileName, 512, &errors);
    ASSERT_EQ(data.size(), 512) << errors.toStdString();
    for (int a = 0; a < 512; ++a)
        ASSERT_EQ(static_cast<std::uint8_t>(data[a]), st().EepromImage[a]);

    // The check is real: srec_cat refuses the same file with one checksum spoiled.
    QByteArray spoiled = contents(st().DataSaveFileName);
    spoiled[42] = spoiled[42] == '0' ? '1' : '0';
    QFile bad(path("spoiled.eep"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(spoiled);
    bad.close();
    EXPECT_TRUE(SrecCatBinary(bad.fileName(), 512).isEmpty());
}

// Makes `file` unwritable even for the superuser (immutable attribute) while it lives.
class WriteProtection {
public:
    explicit WriteProtection(QString file) : file_(std::move(file)) {
        QFile::setPermissions(
            file_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (QFileInfo(file_).isWritable())
            immutable_ =
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file_}) == 0;
    }
    ~WriteProtection() {
        if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file_});
        QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool active() const { return !QFileInfo(file_).isWritable(); }

private:
    QString file_;
    bool immutable_ = false;
};

TEST_F(HexWriter, AReadOnlyTargetIsReportedAndLeftAsItWas) {
    st().FlashWords = 512;
    st().CodeSaveFileName = path("locked.hex");
    QFile old(st().CodeSaveFileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file\r\n");
    old.close();
    const WriteProtection protection(st().CodeSaveFileName);
    if (!protection.active()) GTEST_SKIP() << "cannot write-protect a file here";
    EXPECT_FALSE(image::WriteCodeHex());
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].icon, views::MessageIcon::Critical);
    EXPECT_EQ(views.prompts.boxes[0].buttons, views::MessageButtons::Ok);
    EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("ファイル保存"));
    EXPECT_EQ(views.prompts.boxes[0].text,
              QStringLiteral("リードオンリーファイルにアクセスしました。"));
    EXPECT_EQ(contents(st().CodeSaveFileName), QByteArray("the old file\r\n"));
}

TEST_F(HexWriter, AMissingFolderOrNameIsAFailedSave) {
    st().EepromBytes = 128;
    for (const QString& target : {path("no/such/folder/x.eep"), QString()}) {
        views.prompts.boxes.clear();
        st().DataSaveFileName = target;
        EXPECT_FALSE(image::WriteDataHex()) << target.toStdString();
        ASSERT_EQ(views.prompts.boxes.size(), 1u);
        EXPECT_EQ(views.prompts.boxes[0].text, QStringLiteral("ファイル保存できませんでした。"));
        EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("ファイル保存"));
    }
}

}  // namespace
