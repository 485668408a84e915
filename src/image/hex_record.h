#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

// One Intel HEX record, as the code and data readers and the firmware loader take it.
namespace image {

enum HexRecordType : std::uint8_t {
    kDataRecord = 0x00,
    kEndOfFileRecord = 0x01,
    kExtendedSegmentAddressRecord = 0x02,
    kStartSegmentAddressRecord = 0x03,
    kExtendedLinearAddressRecord = 0x04,
    kStartLinearAddressRecord = 0x05,
};

struct HexRecord {
    std::uint8_t type = kDataRecord;
    std::uint16_t address = 0;  // the 16-bit load offset of the first data byte
    QByteArray data;            // the data bytes, as many as the byte count says

    // The base address an extended address record (02, 04) sets for the records after it;
    // 0 for any other record.
    std::uint32_t extendedBase() const;
};

// Parses one line holding one record. Blanks, tabs, CR and LF around the record are ignored;
// hex digits may be of either case. The record must be complete, carry a matching checksum and
// a known type (00 to 05) of the length that type requires; nothing may follow the checksum.
// On failure returns false, leaves `out` unspecified and sets `reason` to a short Japanese
// description of the damage.
bool ParseHexRecord(QByteArrayView line, HexRecord& out, QString& reason);

// The line without the blanks, tabs, CR and LF around it.
QByteArrayView TrimHexLine(QByteArrayView line);

}  // namespace image
