#pragma once

#include <QString>

#include "ops/core.h"

namespace ops {

inline const QString kProgrammingStopped = QStringLiteral("プログラミングを中止しました。");

// Writes the used parts of FlashImage and EepromImage into the erased chip, then verifies them.
// Reports through the message dialog and status panel 1.
void ProgramDevice(Core& core);

}  // namespace ops
