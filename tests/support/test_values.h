#pragma once

// Small helpers every test folder uses.

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The bytes with these values: Bytes({'s', 0x1E, 13}).
inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int v : values) bytes.append(static_cast<char>(v));
    return bytes;
}
