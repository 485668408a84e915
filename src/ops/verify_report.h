#pragma once

#include <QString>
#include <cstdint>

#include "common/core.h"
#include "ops/verify_findings.h"
#include "views/verify_view.h"

// The verify report "avrvfy.txt" in the program folder: one line per word or byte that differs,
// shown in the verify window when anything differs.
namespace ops {

inline const QString kVerifyReportFile = QStringLiteral("avrvfy.txt");

// `programFolder` ends in one path separator.
QString VerifyReportPath(const QString& programFolder);

// Starts a new report with the flash header.
void OpenVerifyReport(VerifyFindings& report);
void WriteFlashDifference(VerifyFindings& report, std::int32_t word, std::uint16_t original,
                          std::uint16_t chip);
// The empty line and the EEPROM header.
void WriteEepromHeader(VerifyFindings& report);
void WriteEepromDifference(VerifyFindings& report, std::int32_t address, std::uint8_t original,
                           std::uint8_t chip);
// Writes the report file as a whole, so that it never holds half a report. A report that cannot
// be written is noted in the trace log; the verify window still shows it.
void CloseVerifyReport(common::Core& core, const VerifyFindings& report);

// Shows the report in the verify window, its differences as rows to pick.
void ShowVerifyReport(views::VerifyView& view, const VerifyFindings& report);

}  // namespace ops
