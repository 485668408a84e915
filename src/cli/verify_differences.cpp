#include "cli/verify_differences.h"

#include "ops/verify_rows.h"

namespace cli {

VerifyDifferences ParseVerifyReport(const QString& report) {
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    VerifyDifferences differences;
    for (const views::VerifyRow& row : ops::VerifyRows(report)) {
        const Difference d{row.address, row.original, row.chip};
        (row.memory == views::Memory::Program ? differences.flash : differences.eeprom)
            .push_back(d);
        differences.lines << lines.at(row.line);
    }
    return differences;
}

}  // namespace cli
