#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <vector>

#include "image/hex_reader.h"

// The update file, read and checked as a whole before anything goes to the board.
namespace update {

inline const QString kNoUpdateData =
    QStringLiteral(QT_TRANSLATE_NOOP("update", "書き込むデータがありません"));

// One 16-bit program word of the update file at its word address.
struct UpdateWord {
    std::uint16_t address = 0;  // word address
    std::uint8_t high = 0;      // the second byte of the word in the file
    std::uint8_t low = 0;       // the first byte of the word in the file
};

// Every word of the file's data records, in file order. Incomplete, with the line (0 for the
// file as a whole) and the reason, when the file cannot be opened or read, holds a damaged
// record, a record at an odd address, data from byte address 0x8000 up, or no data at all.
image::HexReadResult ReadUpdateFile(const QString& path, std::vector<UpdateWord>& words);
// The same check over an open device, line 1 at its current position.
image::HexReadResult ReadUpdateRecords(QIODevice& input, std::vector<UpdateWord>& words);

}  // namespace update
