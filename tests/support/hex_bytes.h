#pragma once

#include <QByteArray>
#include <QString>

// The bytes an Intel HEX file places in a memory of `size` bytes (0xFF where it places none),
// in file order: for a code file, each word low byte first. Only data records are read; a record
// that runs past `size` fails the read (an empty result). A reader of the tests' own, so that
// what Mireth and boardsim wrote is checked by neither's code.
QByteArray HexBytes(const QString& path, int size);
