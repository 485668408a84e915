#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>

#include "image/images.h"

namespace cli {

// CRC-32 as zlib, PNG and `crc32` compute it (reflected polynomial 0xEDB88320, start and final
// value 0xFFFFFFFF): "123456789" gives 0xCBF43926.
std::uint32_t Crc32(QByteArrayView bytes);

// The CRC-32 of the first `words` program words of the image, each word low byte first as it
// lies in the chip and in a code file, erased words included: a chip read back whole gives the
// same value.
std::uint32_t FlashCrc32(const image::Images& images, int words);
// The CRC-32 of the first `bytes` bytes of the EEPROM image.
std::uint32_t EepromCrc32(const image::Images& images, int bytes);
// Eight upper-case hexadecimal digits, as the production log writes a CRC.
QString Crc32Text(std::uint32_t crc);

}  // namespace cli
