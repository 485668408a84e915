/*
 * Checks that a chip's memories and single bytes survive being saved to a folder, and that the hex
 * text has the exact record layout. SaveChip writes from one Board and LoadChip fills another, so
 * equal contents must have come through the files. When LoadChip returns nothing, the error text
 * tells a folder without a chip, where it stays empty, from damaged files.
 */
#include "boardsim/chip_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "boardsim/hex_file.h"

using namespace boardsim;

namespace {

constexpr std::uint8_t kTiny26 = 0x59;

TEST(ChipFiles, SavedChipLoadsBackIntoAnotherBoard) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Board board;
    Chip& chip = board.chip(kTiny26);
    chip.flash[0] = 0x940C;
    // High addresses hold data as well as word 0, so a save cut short would show in the
    // comparison.
    chip.flash[1023] = 0x0001;
    chip.eeprom[127] = 0x42;
    chip.fuse = 0xE4;
    chip.fuseHigh = 0xF3;
    chip.lock = 0xFE;
    chip.calibration = {1, 2, 3, 4};
    QString error;
    ASSERT_TRUE(SaveChip(chip, dir.path(), error)) << error.toStdString();

    QFile flash(QDir(dir.path()).filePath("flash.hex"));
    ASSERT_TRUE(flash.open(QIODevice::ReadOnly));
    EXPECT_EQ(flash.readLine(), ":020000000C945E\n");  // low byte first, as AVR code files have it

    Board other;
    EXPECT_EQ(LoadChip(other, dir.path(), std::nullopt, error), kTiny26) << error.toStdString();
    const Chip& loaded = other.chip(kTiny26);
    EXPECT_EQ(loaded.flash, chip.flash);
    EXPECT_EQ(loaded.eeprom, chip.eeprom);
    EXPECT_EQ(loaded.fuse, 0xE4);
    EXPECT_EQ(loaded.fuseHigh, 0xF3);
    EXPECT_EQ(loaded.lock, 0xFE);
    EXPECT_EQ(loaded.calibration, chip.calibration);
}

TEST(ChipFiles, FolderWithoutChipAndDamagedFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Board board;
    QString error;
    EXPECT_FALSE(LoadChip(board, dir.path(), std::nullopt, error));
    EXPECT_TRUE(error.isEmpty());  // nothing there yet: a fresh chip

    QFile flash(QDir(dir.path()).filePath("flash.hex"));
    ASSERT_TRUE(flash.open(QIODevice::WriteOnly));
    // The right checksum is 5E, as 02 + 0C + 94 = A2 and A2 + 5E = 100.
    flash.write(":020000000C945F\n");  // wrong checksum
    flash.close();
    // A device code is passed here, so the refusal has to come from the hex file itself.
    EXPECT_FALSE(LoadChip(board, dir.path(), std::uint8_t{0x20}, error));
    EXPECT_TRUE(error.contains("checksum")) << error.toStdString();
    EXPECT_FALSE(LoadChip(board, dir.path(), std::nullopt, error));  // and no device named
    EXPECT_FALSE(error.isEmpty());
}

TEST(HexFile, RecordsStayInsideSixteenByteLinesAndAbove64KiB) {
    ByteMap bytes;
    // Bytes 0E to 11 cross a 16-byte boundary, so they become two records of two bytes each.
    // Address 10000 does not fit in 16 bits and needs a type 04 record holding 0001 before its
    // data record at 0000.
    for (int a = 0x0E; a < 0x12; ++a) bytes[a] = static_cast<std::uint8_t>(a);
    bytes[0x10000] = 0xAA;
    const QByteArray text = ToIntelHex(bytes);
    EXPECT_EQ(text,
              ":02000E000E0FD3\n:020010001011CD\n:020000040001F9\n:01000000AA55\n:00000001FF\n");
    ByteMap back;
    QString reason;
    ASSERT_TRUE(FromIntelHex(text.toLower(), back, reason)) << reason.toStdString();
    EXPECT_EQ(back, bytes);
}

}  // namespace
