#include "image/hex_text.h"

#include <QFile>

#include "image/file_exists.h"
#include "image/images.h"
#include "image/progress.h"
#include "image/used_size.h"
#include "support/core_fixture.h"

namespace {

class HexText : public CoreFixture {};

TEST_F(HexText, DigitsAreUpperCaseOnlyAndABadOneCountsAsZeroAndInvalidatesTheValue) {
    const struct {
        const char* d1;
        const char* d2;
        const char* d3;
        const char* d4;
        int value;
        bool bad;
    } cases[] = {
        {"0", "0", "F", "F", 255, false},    {"F", "F", "F", "F", 0xFFFF, false},
        {"1", "A", "2", "B", 0x1A2B, false}, {"0", "0", "f", "f", 0, true},
        {"0", "0", " ", "1", 1, true},       {"0", "0", "", "1", 1, true},
        {"G", "0", "0", "1", 1, true},       {"0", "0", "1", "ab", 0x10, true},
        {"0", "0", "0", "A", 10, false},     {"0", "0", "0", "a", 0, true},
    };
    for (const auto& c : cases) {
        const image::HexValue quad = image::HexQuadValue(c.d1, c.d2, c.d3, c.d4);
        EXPECT_EQ(quad.value, c.value) << c.d1 << c.d2 << c.d3 << c.d4;
        EXPECT_EQ(quad.valid, !c.bad) << c.d1 << c.d2 << c.d3 << c.d4;
    }
}

TEST_F(HexText, ParseHexFieldPadsInFrontAndUsesTheFirstFourCharacters) {
    const struct {
        const char* text;
        int value;
        bool bad;
    } cases[] = {
        {"7", 7, false},         {"abc", 0x0ABC, false}, {"1a", 0x001A, false},
        {"", 0, true},           {"G1", 1, true},        {"12345", 0x1234, false},
        {"FFFF", 0xFFFF, false}, {" 1", 1, true},        {"1G345", 0x1034, true},
    };
    for (const auto& c : cases) {
        const image::HexValue field = image::ParseHexField(QString::fromUtf8(c.text));
        EXPECT_EQ(field.value, c.value) << c.text;
        EXPECT_EQ(field.valid, !c.bad) << c.text;
    }
}

TEST_F(HexText, ChecksumMakesTheByteSumZero) {
    const struct {
        const char* line;
        const char* checksum;
    } cases[] = {
        {":00000001", "FF"},
        {":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "00"},
        {":10001000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "F0"},
        {":100000000C943400FFFFFFFFFFFFFFFFFFFFFFFF", "28"},
        {":0100000000", "FF"},
    };
    for (const auto& c : cases) {
        QString line = QString::fromLatin1(c.line);
        image::AppendChecksum(line);
        EXPECT_EQ(line, QString::fromLatin1(c.line) + QLatin1String(c.checksum)) << c.line;
    }
}

TEST_F(HexText, TwoAndFourDigitConventions) {
    EXPECT_EQ(image::HexByteText(0x0A), QStringLiteral("0A"));
    EXPECT_EQ(image::HexByteText(0xFF), QStringLiteral("FF"));
    EXPECT_EQ(image::HexByteText(0), QStringLiteral("00"));
    EXPECT_EQ(image::HexWordText(0x1A), QStringLiteral("001A"));
    EXPECT_EQ(image::HexWordText(0xFFFF), QStringLiteral("FFFF"));
    EXPECT_EQ(image::HexWordText(0x940C), QStringLiteral("940C"));
}

TEST_F(HexText, FileExistsOnlyForAReadableFile) {
    QFile file(folder() + QStringLiteral("present.hex"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(image::FileExists(file.fileName()));
    EXPECT_FALSE(image::FileExists(folder() + QStringLiteral("absent.hex")));
    EXPECT_FALSE(image::FileExists(QString()));
    EXPECT_FALSE(image::FileExists(folder()));
    EXPECT_FALSE(image::FileExists(folder() + QStringLiteral("no/such/folder.hex")));
}

TEST_F(HexText, ClearingCoversTheWholeImageIncludingTheLastIndex) {
    core.images.FlashImage.fill(0);
    core.images.EepromImage.fill(0);
    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    EXPECT_EQ(core.images.FlashImage[65536], 0xFF);
    EXPECT_EQ(core.images.EepromImage[2048], 0xFF);
    EXPECT_TRUE(std::all_of(core.images.FlashImage.begin(), core.images.FlashImage.end(),
                            [](auto b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(core.images.EepromImage.begin(), core.images.EepromImage.end(),
                            [](auto b) { return b == 0xFF; }));
}

TEST_F(HexText, ShowProgressSetsTheBarAndHidesItAtTheEnd) {
    const FakeMessageDialog::Bar& bar = views.message.bar;
    const struct {
        image::ProgressBar mode;
        double value;
        double max;
        int shownValue;
        int shownMax;
        bool visible;
    } cases[] = {
        {image::ProgressBar::On, 0, 0, 1, 1, false},
        {image::ProgressBar::On, 5, 9, 5, 9, true},
        {image::ProgressBar::On, 9, 9, 9, 9, false},
        {image::ProgressBar::On, 0, 511, 0, 511, true},
    };
    for (const auto& c : cases) {
        const int yields = clock.yields();
        image::ShowProgress(*core.services.views.message, *core.services.clock, c.mode, 0, c.value,
                            c.max);
        EXPECT_EQ(bar.minimum, 0) << c.value << "/" << c.max;
        EXPECT_EQ(bar.value, c.shownValue) << c.value << "/" << c.max;
        EXPECT_EQ(bar.maximum, c.shownMax) << c.value << "/" << c.max;
        EXPECT_EQ(bar.visible, c.visible) << c.value << "/" << c.max;
        EXPECT_EQ(clock.yields(), yields + 1);
    }
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 3, 9);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::Off,
                        0, 4, 9);
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(bar.value, 3);
}

TEST_F(HexText, ShowProgressOpensAClosedDialog) {
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 1, 4);
    EXPECT_TRUE(views.message.open);
    EXPECT_FALSE(views.message.okShown);
}

TEST_F(HexText, LastUsedLocationsLookOnlyAtTheDevicePart) {
    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    core.images.FlashWords = 512;
    core.images.EepromBytes = 128;
    EXPECT_EQ(image::LastUsedFlashWord(core.images), -1);
    EXPECT_EQ(image::LastUsedEepromByte(core.images), -1);
    core.images.FlashImage[1] = 0x00;  // word 0, low byte
    core.images.FlashImage[2 * 300] = 0x12;
    core.images.FlashImage[2 * 600] = 0x34;  // beyond the device
    core.images.EepromImage[5] = 0;
    core.images.EepromImage[127] = 1;
    core.images.EepromImage[128] = 2;  // beyond the device
    EXPECT_EQ(image::LastUsedFlashWord(core.images), 300);
    EXPECT_EQ(image::LastUsedEepromByte(core.images), 127);
    core.images.FlashImage[2 * 300] = 0xFF;
    EXPECT_EQ(image::LastUsedFlashWord(core.images), 0);
}

}  // namespace
