#pragma once

#include "actions/core.h"
#include "views/verify_view.h"

namespace actions {

// A difference picked in the verify window: its memory's dump window comes forward (opened as
// the Window menu opens it when closed), scrolled to the location and marked there, and the
// buffer-edit frame holds the memory, the address and the image's value there, so that a changed
// value is one PCﾊﾞｯﾌｧライト away. Ignored while an operation runs.
void rtVerify_Pick(Core& core, const views::VerifyRow& row);

}  // namespace actions
