#include "common/cancel_request.h"

#include "common/state.h"
#include "common/trace.h"
#include "views/message_dialog.h"

namespace app {

bool CancelRequested() { return state().CancelRequested; }

void Cmd_abort_Click() {
    SharedState& s = state();
    if (!s.OperationRunning || s.CancelRequested) return;
    s.CancelRequested = true;
    // The button goes at once, so the press shows as taken while the current word finishes.
    s.views.message->withdrawCancel();
    TraceLine(views::Panel::Message, kCancelTaken);
}

}  // namespace app
