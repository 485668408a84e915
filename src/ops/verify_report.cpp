#include "ops/verify_report.h"

#include "common/state.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "image/hex_text.h"
#include "views/verify_view.h"

namespace ops {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString& report() { return app::state().VerifyReportText; }

void WriteLine(const QString& line) { report() += line + kLineEnd; }

}  // namespace

QString VerifyReportPath() { return app::state().services.ProgramFolder + kVerifyReportFile; }

void OpenVerifyReport() {
    report().clear();
    WriteLine(QStringLiteral("Flash Program memory address verify"));
    WriteLine(QString());
}

void WriteFlashDifference(std::int32_t word, std::uint16_t original, std::uint16_t chip) {
    WriteLine(QStringLiteral("PROGRAM Addr(word) = ") + image::HexWordText(word) +
              QStringLiteral("  Original = ") + image::HexWordText(original) +
              QStringLiteral("   NG = ") + image::HexWordText(chip));
}

void WriteEepromHeader() {
    WriteLine(QString());
    WriteLine(QStringLiteral("EEPROM data memory address verify"));
    WriteLine(QString());
}

void WriteEepromDifference(std::int32_t address, std::uint8_t original, std::uint8_t chip) {
    WriteLine(QStringLiteral("EEPROM  Addr(byte) = ") + image::HexWordText(address) +
              QStringLiteral("  Original = ") + image::HexByteText(original) +
              QStringLiteral("   NG = ") + image::HexByteText(chip));
}

void CloseVerifyReport() {
    if (!app::SaveSystemText(VerifyReportPath(), report()))
        app::AppendTrace(app::state(),
                         VerifyReportPath() + QStringLiteral(" を書き込めませんでした。"));
}

void ShowVerifyReport() { app::state().services.views.verify->showReport(report()); }

}  // namespace ops
