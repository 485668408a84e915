#include "update/update_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

namespace update {

namespace {

// The loader holds at most 16 KiB of program memory: byte addresses 0 to 0x7FFF.
constexpr std::uint32_t kDataLimit = 0x8000;
constexpr std::uint8_t kPadByte = 0xFF;  // high byte of the last word of an odd-length record

enum RecordType : std::uint8_t {
    kData = 0x00,
    kExtendedSegmentAddress = 0x02,
    kExtendedLinearAddress = 0x04,
};

struct Record {
    std::uint8_t type = 0;
    std::uint16_t address = 0;
    QByteArray data;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One record line ":LLAAAATT<data>CC", digits of either case, length and checksum checked.
bool ParseRecord(QByteArrayView line, Record& out) {
    if (line.size() < 11 || line.size() % 2 == 0 || line.front() != ':') return false;
    QByteArray bytes;
    for (qsizetype i = 1; i < line.size(); i += 2) {
        const int high = HexDigit(line.at(i));
        const int low = HexDigit(line.at(i + 1));
        if (high < 0 || low < 0) return false;
        bytes.append(static_cast<char>(high * 16 + low));
    }
    const auto count = static_cast<std::uint8_t>(bytes.at(0));
    if (bytes.size() != count + 5) return false;
    std::uint8_t sum = 0;
    for (const char b : bytes) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(b));
    if (sum != 0) return false;
    out.address = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(1)) << 8 |
                                             static_cast<std::uint8_t>(bytes.at(2)));
    out.type = static_cast<std::uint8_t>(bytes.at(3));
    out.data = bytes.mid(4, count);
    return true;
}

// The base address an extended-address record sets.
bool ExtendedBase(const Record& record, std::uint32_t shift, std::uint32_t& base) {
    if (record.data.size() != 2) return false;
    const std::uint32_t value = static_cast<std::uint8_t>(record.data.at(0)) << 8 |
                                static_cast<std::uint8_t>(record.data.at(1));
    base = value << shift;
    return true;
}

// The words of one data record, paired from its start: low byte first, as in the file.
bool AddWords(const Record& record, std::uint32_t base, std::vector<UpdateWord>& words) {
    const std::uint32_t start = base + record.address;
    const auto size = static_cast<std::uint32_t>(record.data.size());
    if (start % 2 != 0 || start + size > kDataLimit) return false;
    for (std::uint32_t i = 0; i < size; i += 2) {
        const auto low = static_cast<std::uint8_t>(record.data.at(i));
        const auto high = i + 1 < size ? static_cast<std::uint8_t>(record.data.at(i + 1)) : kPadByte;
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
        const QByteArray line = file.readLine().trimmed();
        if (file.error() != QFileDevice::NoError) return false;
        if (line.isEmpty()) continue;
        Record record;
        if (!ParseRecord(line, record)) return false;
        switch (record.type) {
            case kData:
                if (!AddWords(record, base, words)) return false;
                break;
            case kExtendedSegmentAddress:
                if (!ExtendedBase(record, 4, base)) return false;
                break;
            case kExtendedLinearAddress:
                if (!ExtendedBase(record, 16, base)) return false;
                break;
            default:
                break;  // end of file and start addresses carry nothing for the loader
        }
    }
    return true;
}

}  // namespace update
