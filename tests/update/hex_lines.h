#pragma once

#include <QString>
#include <initializer_list>

// One Intel HEX record line with its checksum.
QString HexRecordLine(unsigned address, std::initializer_list<unsigned> data, unsigned type = 0);
inline const QString kEndOfFileLine = QStringLiteral(":00000001FF");
