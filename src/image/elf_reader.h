#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "image/images.h"

// Reads the AVR toolchain's ELF executables (32-bit, little-endian, EM_AVR) with libelf. The
// loadable bytes are placed by their load address as the toolchain lays them out: program memory
// at 0x000000..0x7FFFFF (.text, .data), EEPROM at 0x810000 (.eeprom), fuses at 0x820000 (.fuse),
// lock bits at 0x830000 (.lock). The chip's signature (.signature, 0x840000) is a check for
// other tools, not something to program, and is passed over.
//
// A file is taken whole or not at all: anything the reader refuses leaves the images untouched.
namespace image {

// "ELF ファイルのオープンエラー", in the language of the run: the first line of a refusal.
QString ElfOpenErrorText();

// Bytes the file loads at `address` of one memory (byte addresses; program memory in file
// order, each word low byte first).
struct ElfBlock {
    std::uint32_t address = 0;
    QByteArray bytes;
};

struct ElfContents {
    QList<ElfBlock> flash;
    QList<ElfBlock> eeprom;
    QByteArray fuses;  // low fuse byte first; empty when the file sets none
    QByteArray lock;   // empty when the file sets none
};

struct ElfReadResult {
    bool complete = false;
    QString reason;  // why the file was refused
    ElfContents contents;
};

// The file begins with the ELF magic number (whatever its name).
bool IsElfFile(const QString& path);

// The whole file, checked; nothing of it when refused.
ElfReadResult ReadElfFile(const QString& path);
// The same for a file already in memory.
ElfReadResult ReadElfBytes(const QByteArray& file);

// Clears the flash image (and the EEPROM image when `withEeprom`) and stores the file's bytes.
void StoreElfImages(Images& images, const ElfContents& contents, bool withEeprom);

// The report of a refused file as the readers give it: the error text, the file and the reason.
QString ElfRefusalText(const QString& path, const QString& reason);

}  // namespace image
