#include "image/hex_record.h"

#include <QCoreApplication>

#include "image/hex_text.h"

namespace image {

namespace {

// A data record carries as many bytes as it likes.
constexpr int kAnyByteCount = -1;

// Byte count each record type must carry.
struct RecordShape {
    std::uint8_t type;
    int byteCount;
};
// A type without a row here is refused as unknown, so accepting another type starts with this
// table.
constexpr RecordShape kRecordShapes[] = {
    {kDataRecord, kAnyByteCount},       {kEndOfFileRecord, 0},
    {kExtendedSegmentAddressRecord, 2}, {kStartSegmentAddressRecord, 4},
    {kExtendedLinearAddressRecord, 2},  {kStartLinearAddressRecord, 4},
};

// ":" LL AAAA TT CC
constexpr qsizetype kFrameChars = 1 + 2 + 4 + 2 + 2;

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const RecordShape* FindShape(std::uint8_t type) {
    for (const RecordShape& shape : kRecordShapes)
        if (shape.type == type) return &shape;
    return nullptr;
}

}  // namespace

std::uint32_t HexRecord::extendedBase() const {
    if (data.size() != 2) return 0;
    // The casts keep a byte such as 0x81 from being sign-extended where char is signed.
    const std::uint32_t value =
        (static_cast<std::uint8_t>(data[0]) << 8) | static_cast<std::uint8_t>(data[1]);
    // Data bytes 12 34 give 0x12340 for a segment record and 0x12340000 for a linear one.
    if (type == kExtendedSegmentAddressRecord) return value << 4;
    if (type == kExtendedLinearAddressRecord) return value << 16;
    return 0;
}

QByteArrayView TrimHexLine(QByteArrayView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && IsBlank(line[begin])) ++begin;
    while (end > begin && IsBlank(line[end - 1])) --end;
    // The result points into the caller's bytes, which must outlive it. A line of blanks only
    // gives an empty view.
    return line.sliced(begin, end - begin);
}

bool ParseHexRecord(QByteArrayView line, HexRecord& out, QString& reason) {
    const QByteArrayView record = TrimHexLine(line);
    if (record.isEmpty()) {
        reason = QCoreApplication::translate("image", "空行です");
        return false;
    }
    if (record[0] != ':') {
        reason = QCoreApplication::translate("image", "行の先頭が「:」ではありません");
        return false;
    }
    // Every character after the colon must be a digit, and they come in pairs.
    for (qsizetype i = 1; i < record.size(); ++i) {
        if (DigitValue(record[i]) < 0) {
            reason = QCoreApplication::translate("image", "%1 文字目が16進数字ではありません")
                         .arg(i + 1);
            return false;
        }
    }
    if (record.size() < kFrameChars) {
        reason = QCoreApplication::translate("image", "レコードが短すぎます");
        return false;
    }
    const auto byteAt = [&record](qsizetype index) {
        return static_cast<std::uint8_t>(DigitValue(record[1 + 2 * index]) * 16 +
                                         DigitValue(record[2 + 2 * index]));
    };
    const int count = byteAt(0);
    const qsizetype needed = kFrameChars + 2 * count;
    if (record.size() < needed) {
        reason =
            QCoreApplication::translate("image", "データバイト数 %1 に対してレコードが短すぎます")
                .arg(count);
        return false;
    }
    if (record.size() > needed) {
        reason = QCoreApplication::translate("image", "チェックサムの後に余分な文字があります");
        return false;
    }
    // All bytes after the colon, checksum included, sum to 0 modulo 256.
    unsigned sum = 0;
    for (qsizetype i = 0; i < (needed - 1) / 2; ++i) sum += byteAt(i);
    if ((sum & 0xFF) != 0) {
        reason = QCoreApplication::translate("image", "チェックサムが一致しません");
        return false;
    }
    const std::uint8_t type = byteAt(3);
    const RecordShape* shape = FindShape(type);
    if (!shape) {
        reason = QCoreApplication::translate("image", "未知のレコードタイプ %1 です")
                     .arg(HexByteText(type));
        return false;
    }
    if (shape->byteCount != kAnyByteCount && shape->byteCount != count) {
        reason =
            QCoreApplication::translate("image", "レコードタイプ %1 のデータバイト数 %2 が不正です")
                .arg(HexByteText(type))
                .arg(count);
        return false;
    }
    out.type = type;
    out.address = static_cast<std::uint16_t>((byteAt(1) << 8) | byteAt(2));
    out.data.resize(count);
    for (int i = 0; i < count; ++i) out.data[i] = static_cast<char>(byteAt(4 + i));
    return true;
}

}  // namespace image
