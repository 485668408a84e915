/*
 * Converts between numbers and hexadecimal text for typed fields, record lines and dumps. A parsed
 * value travels with a validity flag, and a bad digit counts as 0 while clearing that flag.
 */
#include "image/hex_text.h"

namespace image {

namespace {
constexpr char16_t kDigits[] = u"0123456789ABCDEF";

// Character `position` (counted from 1) of `text`, or the empty string past its end.
QString CharacterAt(const QString& text, qsizetype position) { return text.mid(position - 1, 1); }
}  // namespace

// Only upper-case digits match, which is why ParseHexField converts its text first. An empty
// string is invalid.
HexValue HexDigitValue(const QString& c) {
    if (c.size() == 1)
        for (int value = 0; value < 16; ++value)
            if (c.at(0) == QChar(kDigits[value])) return {value, true};
    return {0, false};
}

HexValue HexQuadValue(const QString& d1, const QString& d2, const QString& d3, const QString& d4) {
    const HexValue v1 = HexDigitValue(d1);
    const HexValue v2 = HexDigitValue(d2);
    const HexValue v3 = HexDigitValue(d3);
    const HexValue v4 = HexDigitValue(d4);
    return {4096 * v1.value + 256 * v2.value + 16 * v3.value + v4.value,
            v1.valid && v2.valid && v3.valid && v4.valid};
}

HexValue ParseHexField(const QString& text) {
    QString field = text.toUpper();
    // Short input is padded to four digits, so "1F" is read as "001F". Empty text is not padded
    // and comes out invalid.
    if (field.size() == 3) field.prepend(u'0');
    if (field.size() == 2) field.prepend(QStringLiteral("00"));
    if (field.size() == 1) field.prepend(QStringLiteral("000"));
    return HexQuadValue(CharacterAt(field, 1), CharacterAt(field, 2), CharacterAt(field, 3),
                        CharacterAt(field, 4));
}

void AppendChecksum(QString& line) {
    const QString zero = QStringLiteral("0");
    int sum = 0;
    // Position 1 holds the colon, so the digit pairs start at position 2.
    for (qsizetype i = 2; i <= line.size(); i += 2)
        sum += HexQuadValue(zero, zero, CharacterAt(line, i), CharacterAt(line, i + 1)).value;
    // ":00000001" sums to 1 and gets FF. The outer remainder turns 256 into 0 when the sum is a
    // multiple of 256.
    line += HexByteText(static_cast<std::uint8_t>((256 - sum % 256) % 256));
}

QString HexWordText(int value) {
    // Only the low 16 bits are kept, so the text has four digits for any value.
    const auto word = static_cast<std::uint16_t>(value);
    return HexByteText(static_cast<std::uint8_t>(word >> 8)) +
           HexByteText(static_cast<std::uint8_t>(word & 0xFF));
}

}  // namespace image
