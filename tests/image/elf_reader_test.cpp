#include "image/elf_reader.h"

#include <elf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <functional>

#include "image/images.h"
#include "image_fixture.h"
#include "support/hex_bytes.h"
#include "support/test_values.h"

namespace {

using ::testing::HasSubstr;

QString Fixture(const char* name) {
    return QStringLiteral(MIRETH_ELF_FIXTURES "/") + QLatin1String(name);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The build's code and EEPROM as avr-objcopy exported them, read by the tests' own HEX reader,
// against what the ELF reader stored.
TEST_F(ImageFixture, ElfFillsBothImagesAsObjcopysHexDoes) {
    const image::ElfReadResult read = image::ReadElfFile(Fixture("app1.elf"));
    ASSERT_TRUE(read.complete) << read.reason.toStdString();
    image::StoreElfImages(core.images, read.contents, true);

    const QByteArray code = HexBytes(Fixture("app1.hex"), image::Images::FlashImageSize - 1);
    ASSERT_FALSE(code.isEmpty());
    for (int address = 0; address < code.size(); ++address)
        ASSERT_EQ(core.images.FlashImage[address ^ 1], static_cast<std::uint8_t>(code[address]))
            << "file address " << address;
    EXPECT_EQ(core.images.FlashImage[image::Images::FlashImageSize - 1], 0xFF);

    const QByteArray data = HexBytes(Fixture("app1.eep"), image::Images::EepromImageSize);
    ASSERT_FALSE(data.isEmpty());
    for (int address = 0; address < data.size(); ++address)
        ASSERT_EQ(core.images.EepromImage[address], static_cast<std::uint8_t>(data[address]))
            << "EEPROM address " << address;
    // The EEMEM table, so that the comparison above is not one of blank images.
    EXPECT_EQ(core.images.EepromImage[0], 0x10);
    EXPECT_EQ(core.images.EepromImage[4], 0x01);

    EXPECT_EQ(read.contents.fuses, FileBytes(Fixture("app1.fuse")));
    EXPECT_EQ(read.contents.fuses, Bytes({0xE4, 0xF6}));
    EXPECT_EQ(read.contents.lock, FileBytes(Fixture("app1.lock")));
    EXPECT_EQ(read.contents.lock, Bytes({0xFE}));
}

TEST_F(ImageFixture, ElfForTheCodeOnlyLeavesTheEepromImage) {
    core.images.EepromImage[3] = 0x77;
    const image::ElfReadResult read = image::ReadElfFile(Fixture("app1.elf"));
    ASSERT_TRUE(read.complete);
    image::StoreElfImages(core.images, read.contents, false);
    EXPECT_EQ(core.images.EepromImage[3], 0x77);
}

TEST(ElfMagic, TellsAnElfFileByItsFirstBytes) {
    EXPECT_TRUE(image::IsElfFile(Fixture("app1.elf")));
    EXPECT_TRUE(image::IsElfFile(Fixture("app1.o")));
    EXPECT_FALSE(image::IsElfFile(Fixture("app1.hex")));
    EXPECT_FALSE(image::IsElfFile(Fixture("no such file.elf")));
}

// The 32-bit header and program-header fields the refusals below change.
Elf32_Ehdr Header(const QByteArray& file) {
    Elf32_Ehdr header;
    std::memcpy(&header, file.constData(), sizeof header);
    return header;
}

void SetSegmentAddress(QByteArray& file, int segment, std::uint32_t address) {
    const Elf32_Ehdr header = Header(file);
    const qsizetype at =
        header.e_phoff + segment * header.e_phentsize + offsetof(Elf32_Phdr, p_paddr);
    std::memcpy(file.data() + at, &address, sizeof address);
}

void SetHalf(QByteArray& file, std::size_t offset, std::uint16_t value) {
    std::memcpy(file.data() + offset, &value, sizeof value);
}

struct Refusal {
    const char* name;
    const char* file;
    std::function<void(QByteArray&)> damage;
    const char* reason;
};

const Refusal kRefusals[] = {
    {"not an ELF file", "app1.hex", [](QByteArray&) {}, "ELF ファイルではありません"},
    {"64-bit", "app1.elf", [](QByteArray& f) { f[EI_CLASS] = ELFCLASS64; },
     "32 ビット・リトルエンディアンの ELF ファイルではありません"},
    {"big-endian", "app1.elf", [](QByteArray& f) { f[EI_DATA] = ELFDATA2MSB; },
     "32 ビット・リトルエンディアンの ELF ファイルではありません"},
    {"not AVR", "app1.elf",
     [](QByteArray& f) { SetHalf(f, offsetof(Elf32_Ehdr, e_machine), EM_ARM); },
     "AVR 用の ELF ファイルではありません (マシン番号 40)"},
    {"object file, not an executable", "app1.o", [](QByteArray&) {},
     "実行ファイルではありません (ELF ファイルの種類 1)"},
    {"shared object, not an executable", "app1.elf",
     [](QByteArray& f) { SetHalf(f, offsetof(Elf32_Ehdr, e_type), ET_DYN); },
     "実行ファイルではありません (ELF ファイルの種類 3)"},
    {"section outside every window", "app1.elf",
     [](QByteArray& f) { SetSegmentAddress(f, 1, 0x900000); },
     "セクション .data (アドレス 900000、2 バイト) がどのメモリの領域にも入りません"},
    {"EEPROM section beyond the EEPROM window", "app1.elf",
     [](QByteArray& f) { SetSegmentAddress(f, 2, 0x81FFFE); },
     "セクション .eeprom (アドレス 81FFFE、5 バイト) がどのメモリの領域にも入りません"},
    {"code beyond the image", "app1.elf", [](QByteArray& f) { SetSegmentAddress(f, 0, 0xFFF0); },
     "アドレス 10000 がメモリイメージの範囲外です"},
    {"EEPROM data beyond the image", "app1.elf",
     [](QByteArray& f) { SetSegmentAddress(f, 2, 0x810800); },
     "アドレス 810801 がメモリイメージの範囲外です"},
    {"truncated in the segments", "app1.elf", [](QByteArray& f) { f.truncate(0x100); },
     "ファイルが途中で切れています"},
    {"truncated in the section headers", "app1.elf",
     [](QByteArray& f) { f.truncate(f.size() - 1); }, "ファイルが途中で切れています"},
    {"truncated in the program headers", "app1.elf", [](QByteArray& f) { f.truncate(60); },
     "ファイルが途中で切れています"},
    {"truncated in the header", "app1.elf", [](QByteArray& f) { f.truncate(20); },
     "ファイルが途中で切れています"},
};

class ElfRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ElfRefusal, NamesTheReasonAndGivesNothing) {
    QByteArray file = FileBytes(Fixture(GetParam().file));
    GetParam().damage(file);
    const image::ElfReadResult read = image::ReadElfBytes(file);
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.reason, QString::fromUtf8(GetParam().reason));
    EXPECT_TRUE(read.contents.flash.isEmpty());
    EXPECT_TRUE(read.contents.eeprom.isEmpty());
    EXPECT_TRUE(read.contents.fuses.isEmpty());
    EXPECT_TRUE(read.contents.lock.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, ElfRefusal, ::testing::ValuesIn(kRefusals), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(ElfRefusalText, NamesTheFileAndTheReason) {
    EXPECT_EQ(image::ElfRefusalText(QStringLiteral("/p/app.elf"), QStringLiteral("why")),
              QStringLiteral("ELF ファイルのオープンエラー\r\n/p/app.elf\r\nwhy"));
}

}  // namespace
