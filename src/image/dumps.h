#pragma once

#include <QString>
#include <cstdint>

#include "image/core.h"
#include "views/dump_views.h"
#include "views/memory.h"

// The hexadecimal dumps of the used part of the images, kept as text files in the program folder
// and shown in the program-memory and EEPROM dump windows. Each line: the address, ": ",
// the values with one space after each, then one character per byte ("･" for a byte outside
// 0x20..0x7E).
namespace image {

inline const QString kFlashDumpFile = QStringLiteral("avrhex.txt");
inline const QString kEepromDumpFile = QStringLiteral("avreep.txt");

// The dump texts, lines ended by CR LF: eight words a line for the flash (word addresses, each
// word high byte first), sixteen bytes a line for the EEPROM.
QString FlashDumpText(const Images& images);
QString EepromDumpText(const Images& images);

void WriteFlashDump(Core& core);
void WriteEepromDump(Core& core);
// Shows the dump file kept in `programFolder` (blank when it cannot be read).
void ShowFlashDump(views::DumpViews& dumps, const QString& programFolder);
void ShowEepromDump(views::DumpViews& dumps, const QString& programFolder);
// Both images cleared, and both dumps rewritten and shown blank.
void ClearImagesAndDumps(Core& core);

// Where one location stands in its dump: the line (from 0), the column of its first hexadecimal
// digit and the number of digits.
struct DumpSpot {
    int line = 0;
    int column = 0;
    int length = 0;
};
// `address`: a word address in the program memory, a byte address in the EEPROM.
DumpSpot DumpSpotOf(views::Memory memory, std::int32_t address);

}  // namespace image
