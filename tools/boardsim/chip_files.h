#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>

#include "boardsim/board.h"

namespace boardsim {

// A chip kept in a folder: "flash.hex" (Intel HEX, each word low byte first as in AVR code
// files), "eeprom.eep" (Intel HEX) and "fuses.txt", lines of a name and a value:
//   device AT90S2313
//   fuse 0xFF
//   fusehigh 0xFF
//   lock 0xFF
//   calibration 0x9A 0xFF 0xFF 0xFF
// Erased memory is left out of the HEX files. Every file is replaced atomically.
bool SaveChip(const Chip& chip, const QString& folder, QString& error);

// Loads the folder into `board`'s chip for `code`, or, without a code, for the device that
// "fuses.txt" names. A file that is not there leaves its part of the chip as it was. Returns the
// code of the chip loaded; nothing, with `error` empty, when the folder holds no chip at all, or
// with `error` set when a file cannot be read or makes no sense.
std::optional<std::uint8_t> LoadChip(Board& board, const QString& folder,
                                     std::optional<std::uint8_t> code, QString& error);

// A chip of its own from `folder`: of the device "fuses.txt" names, or of `fallback` when it
// names none; a fresh chip of that device where a file is not there. Nothing, with `error` empty,
// when the folder holds no chip at all, or with `error` set as LoadChip sets it.
std::optional<Chip> ReadChip(const QString& folder, std::optional<std::uint8_t> fallback,
                             QString& error);

// The words the firmware loader received (by word address, data high byte first) as an Intel
// HEX file in the byte order of the update file: low byte at 2W, high byte at 2W + 1.
bool SaveFirmware(const std::map<int, std::uint16_t>& words, const QString& file, QString& error);

}  // namespace boardsim
