#include "ops/verify_report.h"

#include <QCoreApplication>
#include <algorithm>

#include "common/text_file.h"
#include "common/trace.h"
#include "image/hex_text.h"
#include "views/verify_view.h"

namespace ops {

namespace {

void WriteLine(VerifyFindings& report, const QString& line) {
    report.text += line + common::kCrLf;
    ++report.lines;
}

// A difference line, its row noted for picking: the address in four digits, the values in the
// memory's width (a word of the program memory, a byte of the EEPROM).
void WriteDifference(VerifyFindings& report, views::VerifyRow row) {
    const bool word = row.memory == views::Memory::Program;
    const auto value = [word](int v) {
        return word ? image::HexWordText(v) : image::HexByteText(static_cast<std::uint8_t>(v));
    };
    row.line = report.lines;
    report.rows.push_back(row);
    WriteLine(report, (word ? QStringLiteral("PROGRAM Addr(word) = ")
                            : QStringLiteral("EEPROM  Addr(byte) = ")) +
                          image::HexWordText(row.address) + QStringLiteral("  Original = ") +
                          value(row.original) + QStringLiteral("   NG = ") + value(row.chip));
}

// "相違 FLASH : n word / EEPROM : m byte".
QString VerifySummary(const std::vector<views::VerifyRow>& rows) {
    const auto count = [&rows](views::Memory memory) {
        return std::count_if(rows.begin(), rows.end(), [memory](const views::VerifyRow& row) {
            return row.memory == memory;
        });
    };
    return QCoreApplication::translate("ops", "相違 FLASH : %1 word / EEPROM : %2 byte")
        .arg(count(views::Memory::Program))
        .arg(count(views::Memory::Eeprom));
}

}  // namespace

QString VerifyReportPath(const QString& programFolder) { return programFolder + kVerifyReportFile; }

void OpenVerifyReport(VerifyFindings& report) {
    report = {};
    WriteLine(report, QStringLiteral("Flash Program memory address verify"));
    WriteLine(report, QString());
}

void WriteFlashDifference(VerifyFindings& report, std::int32_t word, std::uint16_t original,
                          std::uint16_t chip) {
    WriteDifference(report, {0, views::Memory::Program, word, original, chip});
}

void WriteEepromHeader(VerifyFindings& report) {
    WriteLine(report, QString());
    WriteLine(report, QStringLiteral("EEPROM data memory address verify"));
    WriteLine(report, QString());
}

void WriteEepromDifference(VerifyFindings& report, std::int32_t address, std::uint8_t original,
                           std::uint8_t chip) {
    WriteDifference(report, {0, views::Memory::Eeprom, address, original, chip});
}

void CloseVerifyReport(common::Core& core, const VerifyFindings& report) {
    const QString path = VerifyReportPath(core.services.ProgramFolder);
    if (const common::WriteResult saved = common::SaveSystemText(path, report.text); !saved)
        common::TraceLine(core, views::Panel::Message, common::CannotWriteText(path, saved.error));
}

void ShowVerifyReport(views::VerifyView& view, const VerifyFindings& report) {
    view.showReport(report.text);
    view.showRows(report.rows, VerifySummary(report.rows));
}

}  // namespace ops
