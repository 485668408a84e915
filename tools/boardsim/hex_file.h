#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>

namespace boardsim {

// Bytes by byte address; addresses not in the map are erased (0xFF).
using ByteMap = std::map<int, std::uint8_t>;

// Intel HEX text: data records of up to 16 bytes that never cross a 16-byte boundary, extended
// linear address records above 64 KiB, and the end record.
QByteArray ToIntelHex(const ByteMap& bytes);
// Reads data, end, and extended segment/linear address records (either case of hex digits);
// false with the line and the reason on anything malformed or a wrong checksum.
bool FromIntelHex(const QByteArray& text, ByteMap& bytes, QString& reason);

}  // namespace boardsim
