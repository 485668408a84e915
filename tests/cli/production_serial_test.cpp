// --serial's field: what it accepts, what it refuses, and the bytes it writes.
#include "cli/production_serial.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using cli::SerialField;

// Takes the --serial field from its text to the bytes in an EEPROM image. Parsing yields either a
// field or a refusal, and two tables of cases drive it, one for each outcome. Parsing applies
// limits that need no device, such as width, step and the highest address; whether the field fits
// the chosen device is a separate check against its EEPROM size. Writing then either places the
// whole number or leaves the image alone.
struct FieldCase {
    const char* text;
    int address;
    int bytes;
    std::uint32_t start;
    std::uint32_t step;
    bool bigEndian;
};

class SerialOption : public ::testing::TestWithParam<FieldCase> {};

TEST_P(SerialOption, Parses) {
    const FieldCase& c = GetParam();
    const cli::SerialFieldChoice choice = cli::ParseSerialField(QString::fromLatin1(c.text));
    // This has to be the fatal form, because the lines below dereference field.
    ASSERT_TRUE(choice.field) << choice.error.toStdString();
    EXPECT_EQ(choice.field->address, c.address);
    EXPECT_EQ(choice.field->bytes, c.bytes);
    EXPECT_EQ(choice.field->start, c.start);
    EXPECT_EQ(choice.field->step, c.step);
    EXPECT_EQ(choice.field->bigEndian, c.bigEndian);
}

// The step defaults to 1 and the byte order to little-endian, and the order may follow the start
// directly, as in the third row. 255 is the largest start that 1 byte holds, and 0xDEADBEEF needs
// all 32 bits of the unsigned start.
INSTANTIATE_TEST_SUITE_P(Table, SerialOption,
                         ::testing::Values(FieldCase{"0x10:2:1000", 0x10, 2, 1000, 1, false},
                                           FieldCase{"16:4:0xDEADBEEF:7:be", 16, 4, 0xDEADBEEF, 7,
                                                     true},
                                           FieldCase{"0:1:255:le", 0, 1, 255, 1, false},
                                           // 010 is ten, not octal
                                           FieldCase{"010:3:010:BE", 10, 3, 10, 1, true}));

struct RefusedCase {
    const char* text;
    const char* why;  // part of the refusal
};

// Each row holds only a telling part of the message; the test also demands the "--serial: "
// prefix.
class SerialOptionRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SerialOptionRefused, SaysWhy) {
    const cli::SerialFieldChoice choice =
        cli::ParseSerialField(QString::fromLatin1(GetParam().text));
    EXPECT_FALSE(choice.field) << GetParam().text;
    EXPECT_TRUE(choice.error.startsWith(QStringLiteral("--serial: ")));
    EXPECT_TRUE(choice.error.contains(QLatin1String(GetParam().why))) << choice.error.toStdString();
}

// The step's upper limit follows the field's width: 255 for 1 byte, 65535 for 2. In "0:2:be" the
// third place belongs to the start, so "be" is refused as a number and not taken as a byte order.
INSTANTIATE_TEST_SUITE_P(
    Table, SerialOptionRefused,
    ::testing::Values(RefusedCase{"0:1:256", "256 is wider than 1 byte(s); the largest is 255"},
                      RefusedCase{"0:2:65536:1:be", "wider than 2 byte(s)"},
                      RefusedCase{"0:5:1", "1 to 4 bytes"}, RefusedCase{"0:0:1", "1 to 4 bytes"},
                      RefusedCase{"0:2:1:0", "the step runs from 1 to 65535"},
                      RefusedCase{"0:1:1:256", "the step runs from 1 to 255"},
                      RefusedCase{"0:2", "is not ADDR:BYTES:START"},
                      RefusedCase{"0:2:be", "'be' is not a number"},
                      RefusedCase{"0:2:1:1:1", "is not ADDR:BYTES"},
                      RefusedCase{"0:2:-1", "'-1' is not a number"},
                      RefusedCase{"0:2: 1", "' 1' is not a number"},
                      RefusedCase{"0x:2:1", "'0x' is not a number"},
                      RefusedCase{"0x10000:1:1", "beyond any EEPROM"},
                      RefusedCase{"", "is not ADDR"}));

TEST(SerialField, MustLieInsideTheDevicesEeprom) {
    // Two bytes from 0x7E end at 0x7F, the last of 128, so this field just fits. One address
    // higher, the second byte falls on 0x80.
    const SerialField field{.address = 0x7E, .bytes = 2};
    EXPECT_TRUE(cli::SerialFieldOutsideEeprom(field, 128).isEmpty());
    EXPECT_EQ(cli::SerialFieldOutsideEeprom({.address = 0x7F, .bytes = 2}, 128),
              "--serial: bytes 0x7F to 0x80 lie outside the device's EEPROM (128 bytes, 0x0 to "
              "0x7F)");
    EXPECT_EQ(cli::SerialFieldOutsideEeprom(field, 0), "--serial: the device has no EEPROM");
}

TEST(SerialField, WritesTheNumberInItsByteOrderAndNothingElse) {
    std::array<std::uint8_t, 8> image;
    image.fill(0xFF);
    // Low byte first, 0x123456 becomes 56 34 12 at indexes 1 to 3.
    EXPECT_TRUE(cli::WriteSerial({.address = 1, .bytes = 3}, 0x123456, image));
    EXPECT_EQ(image, (std::array<std::uint8_t, 8>{0xFF, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF}));
    // This goes into the same image and fills indexes 4 to 7, so the comparison also shows that
    // the earlier bytes survive.
    EXPECT_TRUE(cli::WriteSerial({.address = 4, .bytes = 4, .bigEndian = true}, 0x01020304, image));
    EXPECT_EQ(image, (std::array<std::uint8_t, 8>{0xFF, 0x56, 0x34, 0x12, 1, 2, 3, 4}));

    // Two bytes hold at most 0xFFFF, so 0x10000 is refused; from address 7 the second byte would
    // need index 8 of an 8-byte image. Neither refusal may leave a partly written number behind,
    // which the copy proves.
    const std::array<std::uint8_t, 8> before = image;
    EXPECT_FALSE(cli::WriteSerial({.address = 0, .bytes = 2}, 0x10000, image));  // too wide
    EXPECT_FALSE(cli::WriteSerial({.address = 7, .bytes = 2}, 1, image));        // beyond the image
    EXPECT_EQ(image, before);
}

}  // namespace
