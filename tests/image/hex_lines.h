/*
 * Builds Intel HEX records as text and writes them to a file, so that tests state only addresses
 * and bytes and leave the count and checksum to the helper.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <initializer_list>

// Small Intel HEX fixtures: records with a correct checksum, written line by line.
inline QByteArray Record(int type, int address, std::initializer_list<int> data) {
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>(address >> 8));
    bytes.append(static_cast<char>(address & 0xFF));
    bytes.append(static_cast<char>(type));
    for (int b : data) bytes.append(static_cast<char>(b));
    int sum = 0;
    for (char c : bytes) sum += static_cast<unsigned char>(c);
    // Brings the sum of all record bytes to a multiple of 256. The outer % 256 turns 256 into 0
    // when the sum already is one; the end record sums to 1 and gets FF.
    bytes.append(static_cast<char>((256 - sum % 256) % 256));
    return ':' + bytes.toHex().toUpper();
}

inline QByteArray Data(int address, std::initializer_list<int> data) {
    return Record(0, address, data);
}
inline const QByteArray kEnd = ":00000001FF";

inline bool WriteLines(const QString& path, const QList<QByteArray>& lines,
                       const QByteArray& lineEnd = "\r\n") {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The file is opened without text mode, so lineEnd reaches the disk exactly as given, after
    // the last line too.
    for (const QByteArray& line : lines) file.write(line + lineEnd);
    return true;
}
