#pragma once

#include <QString>
#include <cstdint>

#include "views/memory.h"

namespace views {

// The program-memory and EEPROM dump windows. A window the user has closed is left alone: it is
// given the current dump when it is opened again.
class DumpViews {
public:
    virtual ~DumpViews() = default;

    // The whole dump of one memory, lines ended by LF.
    virtual void showDump(Memory memory, const QString& text) = 0;
    // The window's caption, naming the file its image came from.
    virtual void setCaption(Memory memory, const QString& caption) = 0;
    // Scrolls the dump to one location (a word address in the program memory, a byte address in
    // the EEPROM) and marks it until the dump is shown anew. A closed window, or a location
    // beyond the dump, is left alone.
    virtual void markLocation(Memory memory, std::int32_t address) = 0;
};

}  // namespace views
