#pragma once

#include <QString>

#include "actions/core.h"
#include "common/outcome.h"

// Opening an AVR ELF executable where a code file opens: one file for the program memory, the
// EEPROM (when the data file named is the same file) and the lock/fuse panel.
namespace actions {

// The data file that comes with a chosen code file: the ELF itself, or the .eep of the pair.
QString PairedDataFileName(const QString& codeFile);

// Loads CodeFileName, an ELF file, into the flash image, and into the EEPROM image as well when
// DataFileName names the same file; offers its fuse and lock values in the panel. A refused
// file leaves the images, the dumps and the panel as they were, and is reported with its name
// and the reason: FileRefused then.
common::Outcome LoadElfFile(Core& core);

// The EEPROM image came with the code file: an ELF file that is its own data file.
bool DataFromCodeFile(const image::Images& images);

// The loaded code or data file is an ELF file (by its name or its content): saving over it
// would replace the compiler's output with Intel HEX.
bool NamesElfFile(const image::Images& images);

// The .hex name a save of images that came from an ELF file suggests.
QString HexFileNameFor(const QString& elfFile);

}  // namespace actions
