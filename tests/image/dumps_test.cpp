#include "image/dumps.h"

#include <QFile>

#include "image_fixture.h"

namespace {

class Dumps : public ImageFixture {
protected:
    QByteArray file(const char* name) const {
        QFile f(folder() + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(Dumps, FlashLineShowsWordsHighByteFirstAndTheCharacterColumn) {
    core.images.FlashWords = 512;
    core.images.FlashImage[0] = 0x94;
    core.images.FlashImage[1] = 0x0C;
    core.images.FlashImage[2] = 0x00;
    core.images.FlashImage[3] = 0x34;
    const QStringList lines = image::FlashDumpText(core.images).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 64 + 1);  // and nothing after the last CR LF
    EXPECT_EQ(lines[0],
              QStringLiteral("0000: 940C 0034 FFFF FFFF FFFF FFFF FFFF FFFF ･･･4････････････"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0008: FFFF ")));
    EXPECT_TRUE(lines[63].startsWith(QStringLiteral("01F8: ")));
    EXPECT_TRUE(lines[64].isEmpty());
}

TEST_F(Dumps, CharacterColumnShowsOnlyPrintableAscii) {
    core.images.EepromBytes = 16;
    const std::uint8_t bytes[16] = {0x41, 0x1F, 0x7F, 0x80, 0xFF, 0x20, 0x7E, 0x30,
                                    0x00, 0xA5, 0x61, 0x5A, 0x0D, 0x0A, 0x09, 0x3A};
    std::copy(std::begin(bytes), std::end(bytes), core.images.EepromImage.begin());
    EXPECT_EQ(image::EepromDumpText(core.images),
              QStringLiteral(
                  "0000: 41 1F 7F 80 FF 20 7E 30 00 A5 61 5A 0D 0A 09 3A A････ ~0･･aZ･･･:\r\n"));
}

TEST_F(Dumps, ASpotPointsAtItsValueInTheDump) {
    core.images.FlashWords = 512;
    core.images.EepromBytes = 128;
    for (int i = 0; i < 64; ++i) {
        core.images.FlashImage[i] = static_cast<std::uint8_t>(0x80 + i);
        core.images.EepromImage[i] = static_cast<std::uint8_t>(0x40 + i);
    }
    const struct {
        views::Memory memory;
        int address;
        const char* value;
    } cases[] = {
        {views::Memory::Program, 0, "8081"}, {views::Memory::Program, 7, "8E8F"},
        {views::Memory::Program, 8, "9091"}, {views::Memory::Program, 21, "AAAB"},
        {views::Memory::Eeprom, 0, "40"},    {views::Memory::Eeprom, 15, "4F"},
        {views::Memory::Eeprom, 16, "50"},   {views::Memory::Eeprom, 37, "65"},
    };
    for (const auto& c : cases) {
        const bool program = c.memory == views::Memory::Program;
        const QStringList lines =
            (program ? image::FlashDumpText(core.images) : image::EepromDumpText(core.images))
                .split(QStringLiteral("\r\n"));
        const image::DumpSpot spot = image::DumpSpotOf(c.memory, c.address);
        ASSERT_LT(spot.line, lines.size()) << c.address;
        EXPECT_EQ(lines[spot.line].mid(spot.column, spot.length), QLatin1String(c.value))
            << (program ? "program " : "EEPROM ") << c.address;
    }
}

TEST_F(Dumps, LineCountsFollowTheDeviceAndAZeroSizeGivesAnEmptyFile) {
    core.images.FlashWords = 1024;
    core.images.EepromBytes = 0;
    image::WriteFlashDump(core);
    image::WriteEepromDump(core);
    EXPECT_EQ(file("avrhex.txt").count("\r\n"), 128);
    EXPECT_EQ(file("avreep.txt"), QByteArray());
    core.images.EepromBytes = 128;
    image::WriteEepromDump(core);
    EXPECT_EQ(file("avreep.txt").count("\r\n"), 8);
    EXPECT_TRUE(file("avreep.txt").contains("0070: "));
}

TEST_F(Dumps, FilesAreInTheSystemEncodingAndTheViewsShowThem) {
    core.images.FlashWords = 512;
    core.images.EepromBytes = 64;
    core.images.EepromImage[0] = 0x41;
    image::WriteFlashDump(core);
    image::WriteEepromDump(core);
    // UTF-8 on this system: the middle dot U+FF65.
    EXPECT_TRUE(file("avrhex.txt")
                    .startsWith("0000: FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF \xEF\xBD\xA5"));
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    const QString program = views.dumps.program.text;
    const QString eeprom = views.dumps.eeprom.text;
    EXPECT_TRUE(program.startsWith(QStringLiteral("0000: FFFF")));
    EXPECT_EQ(program.count(u'\n'), 64);
    EXPECT_FALSE(program.contains(u'\r'));
    EXPECT_TRUE(eeprom.startsWith(QStringLiteral("0000: 41 FF")));
    EXPECT_TRUE(eeprom.contains(QStringLiteral("A･･･")));
    EXPECT_EQ(views.dumps.program.shown, 1);
    EXPECT_EQ(views.dumps.eeprom.shown, 1);
}

TEST_F(Dumps, AViewWhoseFileCannotBeReadIsEmptied) {
    core.images.FlashWords = 512;
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    ASSERT_FALSE(views.dumps.program.text.isEmpty());
    ASSERT_TRUE(QFile::remove(folder() + image::kFlashDumpFile));
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    EXPECT_EQ(views.dumps.program.text, QString());
}

}  // namespace
