// The CRC-32 the production log gives of the images written.
#include "cli/production_crc.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace {

// Checks the CRC-32 against fixed values, against zlib's answer for the same 4096 bytes, and
// through the flash and EEPROM helpers. The helper test compares with cli::Crc32 itself, so it
// proves only which image bytes are taken and in what order; that the checksum is the standard one
// rests on the first two tests.
TEST(Crc32, KnownValues) {
    EXPECT_EQ(cli::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(cli::Crc32(""), 0u);
    EXPECT_EQ(cli::Crc32(QByteArray(1, '\0')), 0xD202EF8Du);
}

TEST(Crc32, AgreesWithZlib) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "no python3";
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919) >> 3));
    QProcess zlib;
    zlib.start(python, {"-c", "import sys, zlib; print(zlib.crc32(sys.stdin.buffer.read()))"});
    ASSERT_TRUE(zlib.waitForStarted());
    zlib.write(bytes);
    // The script reads standard input to its end, so without this close it would print nothing and
    // the wait below would time out.
    zlib.closeWriteChannel();
    ASSERT_TRUE(zlib.waitForFinished());
    EXPECT_EQ(zlib.readAllStandardOutput().trimmed().toULongLong(), cli::Crc32(bytes));
}

TEST(Crc32, ImagesInTheChipsByteOrderOverTheDevicesWholeMemory) {
    const auto images = std::make_unique<image::Images>();
    images->FlashImage.fill(0xFF);
    images->EepromImage.fill(0xFF);
    images->FlashImage[0] = 0x12;  // word 0 is 0x1234, high byte first in the image
    images->FlashImage[1] = 0x34;
    images->EepromImage[2] = 0x42;
    images->FlashImage[4] = 0x00;  // word 2: beyond the two words asked for
    // Flash is counted in words, so 2 words make 4 bytes here, while the EEPROM call below counts
    // bytes.
    QByteArray flash(4, '\xff');
    flash[0] = 0x34;
    flash[1] = 0x12;
    EXPECT_EQ(cli::FlashCrc32(*images, 2), cli::Crc32(flash));
    EXPECT_EQ(cli::EepromCrc32(*images, 4), cli::Crc32(QByteArray("\xff\xff\x42\xff")));
}

}  // namespace
