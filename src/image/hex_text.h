#pragma once

#include <QString>
#include <cstdint>

#include "common/hex_byte.h"

// Hexadecimal text as every writer and display shows it: upper case, zero-padded, two digits per
// byte and four per address or count. The parsers take upper-case digits only and return what
// they read; they touch no state.
namespace image {

// A number read from hexadecimal text. A bad character never stops the conversion: it counts as
// 0 and makes the whole text invalid.
struct HexValue {
    int value = 0;
    bool valid = true;
};

// 0..15 for "0".."9", "A".."F"; anything else (lower case, blank, empty) is an invalid 0.
HexValue HexDigitValue(const QString& c);
// 4096·v(d1) + 256·v(d2) + 16·v(d3) + v(d4); all four are converted, and any bad one makes the
// result invalid.
HexValue HexQuadValue(const QString& d1, const QString& d2, const QString& d3, const QString& d4);
// A field typed by the user: upper-cased, padded in front to four characters, first four used.
HexValue ParseHexField(const QString& text);
// Appends the two checksum digits to a record ":" followed by pairs of digits.
void AppendChecksum(QString& line);

using common::HexByteText;
// "001A" for 26; only the low 16 bits are shown.
QString HexWordText(int value);

}  // namespace image
