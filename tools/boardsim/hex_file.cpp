#include "boardsim/hex_file.h"

#include <QList>
#include <cctype>

namespace boardsim {

namespace {

constexpr int kRecordBytes = 16;

enum RecordType : std::uint8_t { kData = 0, kEnd = 1, kSegment = 2, kLinear = 4 };

QByteArray Record(std::uint8_t type, int address, const QByteArray& data) {
    QByteArray raw;
    raw.append(static_cast<char>(data.size()));
    raw.append(static_cast<char>(address >> 8));
    raw.append(static_cast<char>(address));
    raw.append(static_cast<char>(type));
    raw += data;
    std::uint8_t sum = 0;
    for (const char b : raw) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(b));
    raw.append(static_cast<char>(-sum));
    return ':' + raw.toHex().toUpper() + '\n';
}

}  // namespace

QByteArray ToIntelHex(const ByteMap& bytes) {
    QByteArray text;
    int upper = 0;
    auto it = bytes.begin();
    while (it != bytes.end()) {
        const int start = it->first;
        const int boundary = (start / kRecordBytes + 1) * kRecordBytes;
        QByteArray data;
        for (int next = start; it != bytes.end() && it->first == next && next < boundary;
             ++it, ++next)
            data.append(static_cast<char>(it->second));
        if (start >> 16 != upper) {
            upper = start >> 16;
            text += Record(kLinear, 0,
                           QByteArray(1, static_cast<char>(upper >> 8)) +
                               QByteArray(1, static_cast<char>(upper)));
        }
        text += Record(kData, start & 0xFFFF, data);
    }
    return text + Record(kEnd, 0, {});
}

bool FromIntelHex(const QByteArray& text, ByteMap& bytes, QString& reason) {
    int base = 0;
    int lineNumber = 0;
    for (const QByteArray& rawLine : text.split('\n')) {
        ++lineNumber;
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty()) continue;
        const auto fail = [&](const char* why) {
            reason = QStringLiteral("line %1: %2").arg(lineNumber).arg(QLatin1String(why));
            return false;
        };
        if (line.at(0) != ':') return fail("does not start with ':'");
        const QByteArray digits = line.mid(1);
        for (const char c : digits)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return fail("not a hexadecimal digit");
        const QByteArray raw = QByteArray::fromHex(digits);
        if (digits.size() % 2 != 0 || raw.size() < 5) return fail("too short");
        const auto at = [&](qsizetype i) { return static_cast<std::uint8_t>(raw.at(i)); };
        if (raw.size() != 5 + at(0)) return fail("byte count does not match");
        std::uint8_t sum = 0;
        for (const char b : raw)
            sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(b));
        if (sum != 0) return fail("wrong checksum");
        const int address = at(1) << 8 | at(2);
        switch (at(3)) {
            case kData:
                for (int i = 0; i < at(0); ++i) bytes[base + address + i] = at(4 + i);
                break;
            case kEnd:
                return true;
            case kSegment:
                if (at(0) != 2) return fail("address record without two data bytes");
                base = (at(4) << 8 | at(5)) << 4;
                break;
            case kLinear:
                if (at(0) != 2) return fail("address record without two data bytes");
                base = (at(4) << 8 | at(5)) << 16;
                break;
            default:
                break;  // start addresses mean nothing to a chip image
        }
    }
    return true;
}

}  // namespace boardsim
