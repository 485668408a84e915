#pragma once

namespace views {

// The program-memory and EEPROM dump windows.
class DumpViews {
public:
    virtual ~DumpViews() = default;
};

}  // namespace views
