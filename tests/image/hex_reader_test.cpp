#include "image/hex_reader.h"

#include <QBuffer>

#include "hex_lines.h"
#include "image/images.h"
#include "image_fixture.h"

namespace {

class HexReader : public ImageFixture {
protected:
    common::Outcome readCode(const QList<QByteArray>& lines, const QByteArray& lineEnd = "\r\n") {
        core.images.CodeFileName = path("code.hex");
        EXPECT_TRUE(WriteLines(core.images.CodeFileName, lines, lineEnd));
        return image::ReadCodeHex(core);
    }
    common::Outcome readData(const QList<QByteArray>& lines) {
        core.images.DataFileName = path("data.eep");
        EXPECT_TRUE(WriteLines(core.images.DataFileName, lines));
        return image::ReadDataHex(core);
    }
    std::uint8_t flash(int index) const { return core.images.FlashImage[index]; }
    std::uint8_t eeprom(int index) const { return core.images.EepromImage[index]; }
    QString dialogText() const { return views.message.shownText(); }
};

TEST_F(HexReader, CodeBytesAreSwappedIntoTheWordLayout) {
    ASSERT_TRUE(readCode({Data(0x0006, {0x0C, 0x94}), Data(0x0003, {0x11, 0x22}), kEnd}));
    EXPECT_EQ(flash(6), 0x94);
    EXPECT_EQ(flash(7), 0x0C);
    EXPECT_EQ(flash(2), 0x11);
    EXPECT_EQ(flash(5), 0x22);
    EXPECT_EQ(flash(3), 0xFF);
    EXPECT_EQ(flash(4), 0xFF);
    EXPECT_FALSE(views.message.open);
}

TEST_F(HexReader, DataBytesLandInFileOrderAnOddCountIncluded) {
    ASSERT_TRUE(readData({Data(0x0010, {0x01, 0x02, 0x03}), kEnd}));
    EXPECT_EQ(eeprom(0x10), 0x01);
    EXPECT_EQ(eeprom(0x11), 0x02);
    EXPECT_EQ(eeprom(0x12), 0x03);
    EXPECT_EQ(eeprom(0x13), 0xFF);
}

TEST_F(HexReader, RecordsAfterTheEndRecordAreReadAndBlankLinesAfterItAreHarmless) {
    ASSERT_TRUE(readCode({Data(0, {0x01, 0x02}), kEnd, Data(0x10, {0x03, 0x04}), "", "  ", ""}));
    EXPECT_EQ(flash(0x10), 0x04);
    EXPECT_EQ(flash(0x11), 0x03);
}

TEST_F(HexReader, EitherCaseLineEndsAndBlanksAroundARecordAreAccepted) {
    ASSERT_TRUE(readCode({"  " + Data(0, {0xAB, 0xCD}).toLower() + "\t", kEnd}, "\n"));
    EXPECT_EQ(flash(0), 0xCD);
    EXPECT_EQ(flash(1), 0xAB);
}

TEST_F(HexReader, ExtendedAddressesAreAppliedAndStartAddressesSkipped) {
    // Segment 0x0100 puts offset 0x10 at 0x1010; linear 0 brings it back to the low addresses.
    ASSERT_TRUE(readCode({Record(2, 0, {0x01, 0x00}), Data(0x0010, {0x11, 0x22}),
                          Record(3, 0, {0, 0, 1, 0}), Record(4, 0, {0, 0}),
                          Data(0x0020, {0x33, 0x44}), Record(5, 0, {0, 0, 0, 0}), kEnd}));
    EXPECT_EQ(flash(0x1010), 0x22);
    EXPECT_EQ(flash(0x1011), 0x11);
    EXPECT_EQ(flash(0x0010), 0xFF);
    EXPECT_EQ(flash(0x0020), 0x44);
    EXPECT_EQ(flash(0x0021), 0x33);
}

// avr-objcopy leaves the EEPROM section at 0x810000 unless told to move it.
TEST_F(HexReader, TheToolchainsEepromAddressIsTheStartOfTheEeprom) {
    ASSERT_TRUE(
        readData({Record(4, 0, {0x00, 0x81}), Data(0x0000, {0x11, 0x22}), Data(0x0010, {0x33}),
                  Record(4, 0, {0x00, 0x00}), Data(0x0020, {0x44}), kEnd}));
    EXPECT_EQ(eeprom(0x00), 0x11);
    EXPECT_EQ(eeprom(0x01), 0x22);
    EXPECT_EQ(eeprom(0x10), 0x33);
    EXPECT_EQ(eeprom(0x20), 0x44);
    EXPECT_EQ(eeprom(0x02), 0xFF);
    EXPECT_FALSE(views.message.open);
}

TEST_F(HexReader, TheLastEepromIndexIsStored) {
    ASSERT_TRUE(readData({Data(0x0800, {0x5A}), kEnd}));
    EXPECT_EQ(eeprom(2048), 0x5A);
}

// Each damaged file stops at its line: what came before stays, nothing of the damaged line
// or after it is stored, and the error text names the file, the line and the reason.
TEST_F(HexReader, ADamagedRecordStopsTheReadAtItsLine) {
    const QByteArray good = Data(0x0000, {0x11, 0x22});
    const QByteArray after = Data(0x0040, {0x55, 0x66});
    const struct {
        const char* why;
        QByteArray bad;
        const char* reason;
    } cases[] = {
        {"blank line before the end record", "", "空行です"},
        {"no colon", Data(0x20, {0x33, 0x44}).mid(1), "「:」"},
        {"not a hex digit", ":02002000G344xx", "16進数字"},
        {"shorter than its count", Data(0x20, {0x33, 0x44}).left(11), "短すぎます"},
        {"wrong checksum", Data(0x20, {0x33, 0x44}).left(13) + "00", "チェックサム"},
        {"unknown type", Record(6, 0x20, {0x33, 0x44}), "レコードタイプ 06"},
        {"characters after the checksum", Data(0x20, {0x33, 0x44}) + "00", "余分な文字"},
    };
    for (const auto& c : cases) {
        image::ClearFlashImage(core.images);
        views.status.setPanel(views::Panel::Message, QString());
        const common::Outcome read = readCode({good, c.bad, after, kEnd});
        EXPECT_EQ(read.kind, common::OutcomeKind::FileRefused) << c.why;
        EXPECT_EQ(read.file, core.images.CodeFileName) << c.why;
        EXPECT_EQ(read.line, 2) << c.why;
        EXPECT_TRUE(read.reason.contains(QString::fromUtf8(c.reason))) << c.why;
        EXPECT_EQ(flash(1), 0x11) << c.why;
        EXPECT_EQ(flash(0x20), 0xFF) << c.why;
        EXPECT_EQ(flash(0x21), 0xFF) << c.why;
        EXPECT_EQ(flash(0x40), 0xFF) << c.why;
        const QString panel = views.status.text(views::Panel::Message);
        EXPECT_TRUE(panel.startsWith(QStringLiteral("HEX ファイルのオープンエラー"))) << c.why;
        EXPECT_TRUE(panel.contains(core.images.CodeFileName)) << c.why;
        EXPECT_TRUE(panel.contains(QStringLiteral("2 行目"))) << c.why;
        EXPECT_TRUE(panel.contains(QString::fromUtf8(c.reason)))
            << c.why << " " << panel.toStdString();
        EXPECT_EQ(dialogText(), panel) << c.why;
        EXPECT_EQ(read.message, panel) << c.why;
        EXPECT_TRUE(views.message.okShown) << c.why;
    }
    EXPECT_TRUE(traceText().contains(QStringLiteral("HEX ファイルのオープンエラー\r\n")));
}

TEST_F(HexReader, TheDataFileErrorCarriesItsOwnText) {
    EXPECT_FALSE(readData({Data(0, {1}), "", Data(1, {2}), kEnd}));
    EXPECT_EQ(eeprom(0), 1);
    EXPECT_EQ(eeprom(1), 0xFF);
    EXPECT_TRUE(views.status.text(views::Panel::Message)
                    .startsWith(QStringLiteral("EEP  ファイルのオープンエラー\r\n")));
}

TEST_F(HexReader, DataOutsideTheImageStopsTheReadAtThatRecord) {
    const struct {
        const char* why;
        image::HexTarget target;
        QList<QByteArray> lines;
    } cases[] = {
        {"EEPROM address 0x801", image::HexTarget::Eeprom, {Data(0, {1}), Data(0x0801, {2}), kEnd}},
        {"EEPROM record running past 0x800",
         image::HexTarget::Eeprom,
         {Data(0, {1}), Data(0x07FF, {2, 3, 4}), kEnd}},
        {"flash record running past 0xFFFF",
         image::HexTarget::Flash,
         {Data(0, {1}), Data(0xFFFE, {2, 3, 4}), kEnd}},
        {"linear base 0x820000 in the data file",
         image::HexTarget::Eeprom,
         {Data(0, {1}), Record(4, 0, {0x00, 0x82}), Data(0x0000, {2}), kEnd}},
        {"the toolchain's EEPROM base in the code file",
         image::HexTarget::Flash,
         {Data(0, {1}), Record(4, 0, {0x00, 0x81}), Data(0x0000, {2}), kEnd}},
        {"extended segment beyond 64 KiB",
         image::HexTarget::Flash,
         {Data(0, {1}), Record(2, 0, {0x10, 0x00}), Data(0x0000, {2}), kEnd}},
    };
    for (const auto& c : cases) {
        image::ClearFlashImage(core.images);
        image::ClearEepromImage(core.images);
        const bool flashTarget = c.target == image::HexTarget::Flash;
        const bool complete = (flashTarget ? readCode(c.lines) : readData(c.lines)).ok();
        EXPECT_FALSE(complete) << c.why;
        // The first record stays; nothing wraps onto the low addresses.
        EXPECT_EQ(flashTarget ? flash(1) : eeprom(0), 1) << c.why;
        for (int i = 0; i < 8; ++i) {
            if (i == (flashTarget ? 1 : 0)) continue;
            EXPECT_EQ(flashTarget ? flash(i) : eeprom(i), 0xFF) << c.why << " index " << i;
        }
        EXPECT_TRUE(views.status.text(views::Panel::Message).contains(QStringLiteral("範囲外")))
            << c.why;
        EXPECT_TRUE(views.status.text(views::Panel::Message).contains(QStringLiteral("2 行目")) ||
                    views.status.text(views::Panel::Message).contains(QStringLiteral("3 行目")))
            << c.why;
    }
    // The record that runs past the end is not stored in part either.
    EXPECT_EQ(eeprom(0x7FF), 0xFF);
}

TEST_F(HexReader, AFileThatCannotBeOpenedIsReported) {
    core.images.CodeFileName = path("vanished.hex");
    EXPECT_FALSE(image::ReadCodeHex(core));
    EXPECT_TRUE(views.status.text(views::Panel::Message).contains(QStringLiteral("vanished.hex")));
    EXPECT_TRUE(dialogText().contains(QStringLiteral("ファイルを開けません")));
}

TEST_F(HexReader, NoFileNameReadsNothing) {
    EXPECT_TRUE(image::ReadCodeHex(core));
    EXPECT_TRUE(image::ReadDataHex(core));
    EXPECT_FALSE(views.message.open);
}

TEST(HexStopPlace, NamesTheLineUnlessTheFileAsAWholeWasRefused) {
    const struct {
        int line;
        const char* expected;
    } cases[] = {
        {12, "12 行目 : 理由"},
        {1, "1 行目 : 理由"},
        {0, "理由"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(image::StopPlaceText(c.line, QStringLiteral("理由")),
                  QString::fromUtf8(c.expected))
            << c.line;
}

TEST_F(HexReader, AnOverlongLineStopsWithoutHoldingItWhole) {
    // Cut into pieces, the second line would pass as two good records.
    const QByteArray twoRecords = Data(1, {8}) + QByteArray(5000, ' ') + Data(2, {9});
    for (const QByteArray& longLine : {QByteArray(100000, 'F'), twoRecords}) {
        image::ClearEepromImage(core.images);
        QByteArray bytes = Data(0, {7}) + "\r\n" + longLine + "\r\n" + kEnd + "\r\n";
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const image::HexReadResult result =
            image::ReadHexRecords(core.images, buffer, image::HexTarget::Eeprom);
        EXPECT_FALSE(result.complete);
        EXPECT_EQ(result.line, 2);
        EXPECT_TRUE(result.reason.contains(QStringLiteral("長すぎ")))
            << result.reason.toStdString();
        EXPECT_EQ(eeprom(0), 7);
        EXPECT_EQ(eeprom(1), 0xFF);
    }
}

TEST_F(HexReader, AnEmptyFileIsACompleteRead) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(image::ReadHexRecords(core.images, buffer, image::HexTarget::Flash).complete);
}

}  // namespace
