#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace cli {

// One line of the verify report: a word (program memory, word address) or a byte (EEPROM) that
// differs.
struct Difference {
    int address = 0;
    int original = 0;  // the image's value
    int chip = 0;      // the chip's value
};

struct VerifyDifferences {
    std::vector<Difference> flash;
    std::vector<Difference> eeprom;
    QStringList lines;  // the report's difference lines as they stand
};

// The difference lines of a verify report ("PROGRAM Addr(word) = 001A  Original = 940C   NG =
// FFFF", "EEPROM  Addr(byte) = ..."); its headers and empty lines are passed over.
VerifyDifferences ParseVerifyReport(const QString& report);

}  // namespace cli
