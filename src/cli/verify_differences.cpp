#include "cli/verify_differences.h"

#include <QRegularExpression>

namespace cli {

VerifyDifferences ParseVerifyReport(const QString& report) {
    static const QRegularExpression line(QStringLiteral(
        "^(PROGRAM Addr\\(word\\)|EEPROM  Addr\\(byte\\)) = ([0-9A-F]{4})  Original = "
        "([0-9A-F]{2,4})   NG = ([0-9A-F]{2,4})$"));
    VerifyDifferences differences;
    for (const QString& text : report.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch()) continue;
        const Difference d{m.captured(2).toInt(nullptr, 16), m.captured(3).toInt(nullptr, 16),
                           m.captured(4).toInt(nullptr, 16)};
        (m.captured(1).startsWith(u'P') ? differences.flash : differences.eeprom).push_back(d);
        differences.lines << text;
    }
    return differences;
}

}  // namespace cli
