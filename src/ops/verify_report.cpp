#include "ops/verify_report.h"

#include "common/text_file.h"
#include "common/trace.h"
#include "image/hex_text.h"
#include "ops/verify_rows.h"
#include "views/verify_view.h"

namespace ops {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString& report(Core& core) { return core.VerifyReportText; }

void WriteLine(Core& core, const QString& line) { report(core) += line + kLineEnd; }

}  // namespace

QString VerifyReportPath(const Core& core) {
    return core.services.ProgramFolder + kVerifyReportFile;
}

void OpenVerifyReport(Core& core) {
    report(core).clear();
    WriteLine(core, QStringLiteral("Flash Program memory address verify"));
    WriteLine(core, QString());
}

void WriteFlashDifference(Core& core, std::int32_t word, std::uint16_t original,
                          std::uint16_t chip) {
    WriteLine(core, kFlashDifferenceStart + image::HexWordText(word) + kOriginalLabel +
                        image::HexWordText(original) + kChipLabel + image::HexWordText(chip));
}

void WriteEepromHeader(Core& core) {
    WriteLine(core, QString());
    WriteLine(core, QStringLiteral("EEPROM data memory address verify"));
    WriteLine(core, QString());
}

void WriteEepromDifference(Core& core, std::int32_t address, std::uint8_t original,
                           std::uint8_t chip) {
    WriteLine(core, kEepromDifferenceStart + image::HexWordText(address) + kOriginalLabel +
                        image::HexByteText(original) + kChipLabel + image::HexByteText(chip));
}

void CloseVerifyReport(Core& core) {
    if (!app::SaveSystemText(VerifyReportPath(core), report(core)))
        app::AppendTrace(core,
                         VerifyReportPath(core) + QStringLiteral(" を書き込めませんでした。"));
}

void ShowVerifyReport(Core& core) {
    views::VerifyView& view = *core.services.views.verify;
    view.showReport(report(core));
    const std::vector<views::VerifyRow> rows = VerifyRows(report(core));
    view.showRows(rows, VerifySummary(rows));
}

}  // namespace ops
