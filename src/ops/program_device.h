#pragma once

#include <QString>

#include "common/outcome.h"
#include "ops/core.h"

namespace ops {

// "プログラミングを中止しました。", in the language of the run.
QString ProgrammingStoppedText();

// Writes the used parts of FlashImage and EepromImage into the erased chip, then verifies them.
// Reports through the message dialog and status panel 1; the outcome is the verify's, unless a
// phase failed or was stopped before it (NothingToDo when both images are blank).
common::Outcome ProgramDevice(Core& core);

}  // namespace ops
