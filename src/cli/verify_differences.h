#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "views/verify_view.h"

namespace cli {

// A verify's differences by memory: words of the program memory (word addresses) and bytes of the
// EEPROM, with the report's lines that name them.
struct VerifyDifferences {
    std::vector<views::VerifyRow> flash;
    std::vector<views::VerifyRow> eeprom;
    QStringList lines;  // the report's difference lines as they stand
};

// The differences `rows` name in `report` (lines ended by CR LF).
VerifyDifferences DifferencesOf(const std::vector<views::VerifyRow>& rows, const QString& report);

}  // namespace cli
