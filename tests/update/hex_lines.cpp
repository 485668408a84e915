/*
 * Builds HEX record lines for the tests' files, so that each test states only address, data and
 * type.
 */
#include "hex_lines.h"

QString HexRecordLine(unsigned address, std::initializer_list<unsigned> data, unsigned type) {
    unsigned sum = static_cast<unsigned>(data.size()) + (address >> 8) + (address & 0xFF) + type;
    QString line = QStringLiteral(":%1%2%3")
                       .arg(data.size(), 2, 16, QLatin1Char('0'))
                       .arg(address, 4, 16, QLatin1Char('0'))
                       .arg(type, 2, 16, QLatin1Char('0'));
    for (const unsigned b : data) {
        line += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
        sum += b;
    }
    // Two's complement of the byte sum: 02 00 10 00 0C 94 adds up to 0xB2, giving 4E. The outer
    // mask turns 0x100 into 00 when the sum's low byte is zero.
    line += QStringLiteral("%1").arg((0x100 - (sum & 0xFF)) & 0xFF, 2, 16, QLatin1Char('0'));
    return line.toUpper();
}
