#pragma once

#include <QString>

#include "common/outcome.h"
#include "ops/core.h"

namespace ops {

// "ベリファイを中止しました。", in the language of the run.
QString VerifyStoppedText();
// Status panel 1 after a verify that found no difference.
QString VerifyPassedText();

// Reads the chip back and compares it with FlashImage and EepromImage: the whole device when
// VerifyOnly is set (after a device check), the used parts otherwise. Every difference goes into
// the report "avrvfy.txt"; the verdict goes to status panel 1 and the message dialog. The outcome
// is Ok, VerifyDifferences (with the differences as rows), or the failure or stop that ended it.
common::Outcome VerifyDevice(Core& core);

}  // namespace ops
