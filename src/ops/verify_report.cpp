#include "ops/verify_report.h"

#include <QCoreApplication>
#include <algorithm>

#include "common/text_file.h"
#include "common/trace.h"
#include "image/hex_text.h"
#include "views/verify_view.h"

namespace ops {

namespace {

void WriteLine(Core& core, const QString& line) {
    core.verifyReport.text += line + common::kCrLf;
    ++core.verifyReport.lines;
}

// A difference line, its row noted for picking: the address in four digits, the values in the
// memory's width (a word of the program memory, a byte of the EEPROM).
void WriteDifference(Core& core, views::VerifyRow row) {
    const bool word = row.memory == views::Memory::Program;
    const auto value = [word](int v) {
        return word ? image::HexWordText(v) : image::HexByteText(static_cast<std::uint8_t>(v));
    };
    row.line = core.verifyReport.lines;
    core.verifyReport.rows.push_back(row);
    WriteLine(core, (word ? QStringLiteral("PROGRAM Addr(word) = ")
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

QString VerifyReportPath(const Core& core) {
    return core.services.ProgramFolder + kVerifyReportFile;
}

void OpenVerifyReport(Core& core) {
    core.verifyReport = {};
    WriteLine(core, QStringLiteral("Flash Program memory address verify"));
    WriteLine(core, QString());
}

void WriteFlashDifference(Core& core, std::int32_t word, std::uint16_t original,
                          std::uint16_t chip) {
    WriteDifference(core, {0, views::Memory::Program, word, original, chip});
}

void WriteEepromHeader(Core& core) {
    WriteLine(core, QString());
    WriteLine(core, QStringLiteral("EEPROM data memory address verify"));
    WriteLine(core, QString());
}

void WriteEepromDifference(Core& core, std::int32_t address, std::uint8_t original,
                           std::uint8_t chip) {
    WriteDifference(core, {0, views::Memory::Eeprom, address, original, chip});
}

void CloseVerifyReport(Core& core) {
    if (const common::WriteResult saved =
            common::SaveSystemText(VerifyReportPath(core), core.verifyReport.text);
        !saved)
        common::TraceLine(core, views::Panel::Message,
                          common::CannotWriteText(VerifyReportPath(core), saved.error));
}

void ShowVerifyReport(Core& core) {
    views::VerifyView& view = *core.services.views.verify;
    view.showReport(core.verifyReport.text);
    view.showRows(core.verifyReport.rows, VerifySummary(core.verifyReport.rows));
}

}  // namespace ops
