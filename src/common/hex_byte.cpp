#include "common/hex_byte.h"

namespace common {

QString HexByteText(std::uint8_t value) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    const QChar digits[] = {QChar(kDigits[value >> 4]), QChar(kDigits[value & 0x0F])};
    return QString(digits, 2);
}

}  // namespace common
