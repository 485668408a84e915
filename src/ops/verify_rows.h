#pragma once

#include <QString>
#include <vector>

#include "views/verify_view.h"

// The differences of a verify report as rows to pick, and the line that counts them.
namespace ops {

// One row per difference line of `report` (lines ended by CR LF), in report order.
std::vector<views::VerifyRow> VerifyRows(const QString& report);
// "相違 FLASH : n word / EEPROM : m byte".
QString VerifySummary(const std::vector<views::VerifyRow>& rows);

}  // namespace ops
