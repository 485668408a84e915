#include "update/update_file.h"

#include <QByteArray>
#include <QFile>

#include "image/hex_record.h"

namespace update {

namespace {

// The loader holds at most 16 KiB of program memory: byte addresses 0 to 0x7FFF.
constexpr std::uint32_t kDataLimit = 0x8000;
constexpr std::uint8_t kPadByte = 0xFF;  // high byte of the last word of an odd-length record

// The words of one data record, paired from its start: low byte first, as in the file.
bool AddWords(const image::HexRecord& record, std::uint32_t base, std::vector<UpdateWord>& words) {
    const std::uint32_t start = base + record.address;
    const auto size = static_cast<std::uint32_t>(record.data.size());
    if (start % 2 != 0 || start + size > kDataLimit) return false;
    for (std::uint32_t i = 0; i < size; i += 2) {
        const auto low = static_cast<std::uint8_t>(record.data.at(i));
        const auto high =
            i + 1 < size ? static_cast<std::uint8_t>(record.data.at(i + 1)) : kPadByte;
        words.push_back({static_cast<std::uint16_t>((start + i) / 2), high, low});
    }
    return true;
}

}  // namespace

bool ReadUpdateFile(const QString& path, std::vector<UpdateWord>& words) {
    words.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::uint32_t base = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (file.error() != QFileDevice::NoError) return false;
        if (image::TrimHexLine(line).isEmpty()) continue;
        image::HexRecord record;
        QString reason;
        if (!image::ParseHexRecord(line, record, reason)) return false;
        switch (record.type) {
            case image::kDataRecord:
                if (!AddWords(record, base, words)) return false;
                break;
            case image::kExtendedSegmentAddressRecord:
            case image::kExtendedLinearAddressRecord:
                // Applied, so that data placed beyond 16 KiB is refused rather than written low.
                base = record.extendedBase();
                break;
            default:
                break;  // end of file and start addresses carry nothing for the loader
        }
    }
    return true;
}

}  // namespace update
