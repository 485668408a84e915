#pragma once

#include <QString>

#include "views/memory.h"

namespace views {

// The main window's frame for changing one location of an image: the address and data fields
// (hexadecimal text as typed) and the choice of memory.
class BufferEditor {
public:
    virtual ~BufferEditor() = default;

    virtual QString addressText() const = 0;
    virtual QString dataText() const = 0;
    virtual Memory memory() const = 0;
    // Puts the value read from the image into the data field.
    virtual void showData(const QString& text) = 0;
    // Chooses the memory and puts `address` into the address field.
    virtual void showLocation(Memory memory, const QString& address) = 0;
};

}  // namespace views
