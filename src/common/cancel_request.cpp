#include "common/cancel_request.h"

#include "common/core.h"
#include "common/trace.h"
#include "common/translated.h"
#include "views/message_dialog.h"

namespace common {

void RequestCancel(Core& core, views::MessageDialog& dialog) {
    RunningOperation& operation = core.operation;
    if (!operation.OperationRunning || operation.CancelRequested) return;
    operation.CancelRequested = true;
    // The button goes at once, so the press shows as taken while the current word finishes.
    dialog.withdrawCancel();
    TraceLine(core, views::Panel::Message, Translated("common", kCancelTaken));
}

}  // namespace common
