#pragma once

#include <QString>

#include "ops/core.h"

namespace ops {

inline const QString kVerifyStopped = QStringLiteral("ベリファイを中止しました。");

// Reads the chip back and compares it with FlashImage and EepromImage: the whole device when
// VerifyOnly is set (after a device check), the used parts otherwise. Every difference goes into
// the report "avrvfy.txt"; the verdict goes to status panel 1 and the message dialog.
void VerifyDevice(Core& core);

}  // namespace ops
