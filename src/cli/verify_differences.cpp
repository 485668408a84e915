#include "cli/verify_differences.h"

#include "common/text_file.h"

namespace cli {

VerifyDifferences DifferencesOf(const std::vector<views::VerifyRow>& rows, const QString& report) {
    const QStringList lines = report.split(common::kCrLf);
    VerifyDifferences differences;
    for (const views::VerifyRow& row : rows) {
        (row.memory == views::Memory::Program ? differences.flash : differences.eeprom)
            .push_back(row);
        differences.lines << lines.value(row.line);
    }
    return differences;
}

}  // namespace cli
