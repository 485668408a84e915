/*
 * Feeds single lines to ParseHexRecord, without a file or an image. Accepted lines are checked
 * through the type, address, data and extended base of the record they fill in; refused lines must
 * return false and leave a text in reason. Each line gets a fresh record and reason, so nothing
 * carries over from the line before.
 */
#include "image/hex_record.h"

#include <gtest/gtest.h>

namespace {

// The field why only labels a failure in the test output; it is not compared with the reason from
// the parser.
struct BadRecord {
    const char* line;
    const char* why;
};

TEST(HexRecord, ParsesDataRecordInEitherCaseWithSurroundingBlanks) {
    // The same 16-byte record three times: upper case, lower case with a CR LF end, and with a tab
    // and a blank around it.
    for (const char* line : {":100000000C943400FFFFFFFFFFFFFFFFFFFFFFFF28",
                             "  :100000000c943400ffffffffffffffffffffffff28\r\n",
                             "\t:100000000C943400FFFFFFFFFFFFFFFFFFFFFFFF28 \n"}) {
        image::HexRecord record;
        QString reason;
        ASSERT_TRUE(image::ParseHexRecord(line, record, reason))
            << line << " " << reason.toStdString();
        EXPECT_EQ(record.type, image::kDataRecord);
        EXPECT_EQ(record.address, 0);
        ASSERT_EQ(record.data.size(), 16);
        EXPECT_EQ(static_cast<std::uint8_t>(record.data[0]), 0x0C);
        // The cast matters where char is signed: 0x94 would otherwise compare as a negative
        // number.
        EXPECT_EQ(static_cast<std::uint8_t>(record.data[1]), 0x94);
        EXPECT_EQ(static_cast<std::uint8_t>(record.data[15]), 0xFF);
    }
}

// A segment value is shifted by 4 bits and a linear value by 16: 0x1000 gives 0x10000 and 0x0081
// gives 0x810000. The other record types listed must report base 0.
TEST(HexRecord, ExtendedAddressRecordsGiveTheirBase) {
    const struct {
        const char* line;
        std::uint8_t type;
        std::uint32_t base;
    } cases[] = {
        {":020000021000EC", image::kExtendedSegmentAddressRecord, 0x10000},
        {":02000004008179", image::kExtendedLinearAddressRecord, 0x810000},
        {":0400000300000000F9", image::kStartSegmentAddressRecord, 0},
        {":0400000500000000F7", image::kStartLinearAddressRecord, 0},
        {":00000001FF", image::kEndOfFileRecord, 0},
    };
    for (const auto& c : cases) {
        image::HexRecord record;
        QString reason;
        ASSERT_TRUE(image::ParseHexRecord(c.line, record, reason))
            << c.line << reason.toStdString();
        EXPECT_EQ(record.type, c.type) << c.line;
        EXPECT_EQ(record.extendedBase(), c.base) << c.line;
    }
}

TEST(HexRecord, RejectsDamagedRecordsWithAReason) {
    // The last three lines carry correct checksums, so the parser has to refuse them for their
    // type or length. For the one-byte linear address the sum is 01 + 04 = 05, and 256 - 5 is FB.
    const BadRecord cases[] = {
        {"", "empty line"},
        {"   \r\n", "blank line"},
        {"10000000FFFF", "no colon"},
        {";00000001FF", "wrong start code"},
        {":00000001F", "odd digits, short"},
        {":0000000", "shorter than the frame"},
        {":", "colon only"},
        {":10000000FFFF", "fewer data bytes than the count"},
        {":020000000102FA", "wrong checksum"},
        {":020000000102FC00", "characters after the checksum"},
        {":0200000001G2FB", "not a hex digit"},
        {":02000000 0102FB", "blank inside the record"},
        {":00000006FA", "unknown type 06"},
        {":0100000400FB", "extended linear address of one byte"},
        {":01000001AA54", "end record with data"},
    };
    for (const BadRecord& c : cases) {
        image::HexRecord record;
        QString reason;
        EXPECT_FALSE(image::ParseHexRecord(c.line, record, reason)) << c.why;
        EXPECT_FALSE(reason.isEmpty()) << c.why;
    }
}

}  // namespace
