#include "ops/board_silence.h"

#include "common/clock.h"
#include "common/error_status.h"

using namespace mireth;

namespace ops {

bool BoardFellSilent(const common::RunningOperation& operation, const link::Session& session,
                     const common::Clock& clock) {
    if (operation.ErrorStatus == common::kStatusOk) return false;
    if (operation.ShutdownRequested) return true;
    const link::SerialPort* port = session.Com.get();
    if (!port || !port->isOpen() || port->isBroken()) return true;
    // A wrong reply ends its wait as soon as it arrives; only silence lasts past the limit. (A
    // good reply completing at the very end of its limit, after an earlier wrong reply, reads as
    // silence too: the loop then ends early with the failure report its phase owed anyway.)
    return clock.now() - session.ReplyWaitStart > kTransferTimeLimit;
}

}  // namespace ops
