#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "views/memory.h"

namespace views {

// One difference in the verify report: the line that shows it, the location it names and the two
// values found there.
struct VerifyRow {
    int line = 0;  // from 0
    Memory memory = Memory::Program;
    std::int32_t address = 0;  // a word address in the program memory, a byte address in the EEPROM
    int original = 0;          // the file's value there
    int chip = 0;              // the chip's value there

    friend bool operator==(const VerifyRow&, const VerifyRow&) = default;
};

// The verify report window.
class VerifyView {
public:
    virtual ~VerifyView() = default;

    // Opens the window (or brings it forward) at the report's width with the report in it.
    virtual void showReport(const QString& report) = 0;
    // The differences of the report just shown, each a row the user can pick (mouse or keyboard),
    // and the summary line above the report. A pick goes to actions::rtVerify_Pick.
    virtual void showRows(const std::vector<VerifyRow>& rows, const QString& summary) = 0;
};

}  // namespace views
