#include "ops/cancel_request.h"

#include "common/error_status.h"
#include "common/state.h"

namespace ops {

bool CancelledAtWord() {
    SharedState& s = app::state();
    if (!s.CancelRequested) return false;
    s.ErrorStatus = app::kStatusFailed;
    return true;
}

}  // namespace ops
