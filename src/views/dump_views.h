#pragma once

#include <QString>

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
};

}  // namespace views
