#include "cli/production_crc.h"

#include <QByteArray>
#include <algorithm>
#include <array>

namespace cli {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

std::uint32_t Crc32(QByteArrayView bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes)
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t FlashCrc32(const image::Images& images, int words) {
    QByteArray bytes;
    bytes.reserve(2 * words);
    // The image holds each word high byte first.
    for (int w = 0; w < words && 2 * w + 1 < image::Images::FlashImageSize; ++w) {
        bytes.append(static_cast<char>(images.FlashImage[static_cast<std::size_t>(2 * w + 1)]));
        bytes.append(static_cast<char>(images.FlashImage[static_cast<std::size_t>(2 * w)]));
    }
    return Crc32(bytes);
}

std::uint32_t EepromCrc32(const image::Images& images, int bytes) {
    const int size = std::min(bytes, image::Images::EepromImageSize);
    return Crc32(QByteArrayView(reinterpret_cast<const char*>(images.EepromImage.data()),
                                std::max(size, 0)));
}

QString Crc32Text(std::uint32_t crc) {
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace cli
