#include "ops/board_silence.h"

#include "app/clock.h"
#include "app/state.h"

namespace ops {

bool BoardFellSilent() {
    const SharedState& s = app::state();
    if (s.ErrorStatus == 0) return false;
    if (s.ShutdownRequested) return true;
    const SerialPort* port = s.Com.get();
    if (!port || !port->isOpen() || port->isBroken()) return true;
    // A wrong reply ends its wait as soon as it arrives; only silence lasts past the limit.
    return s.clock->now() - s.ReplyWaitStart > kTransferTimeLimit;
}

}  // namespace ops
