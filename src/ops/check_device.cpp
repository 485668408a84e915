#include "ops/check_device.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "devices/signature_check.h"
#include "link/commands.h"

namespace ops {

namespace {
// The chip needs a moment in programming mode before it answers the signature read.
constexpr double kSettleSeconds = 0.05;
}  // namespace

void CheckDevice() {
    SharedState& s = app::state();
    link::AvrExtend(s.ErrorStatus);
    // Without AVR mode programming mode is never entered; the previous verdict stands.
    if (s.ErrorStatus != app::kStatusOk) return;
    link::EnterProgrammingMode(s.ErrorStatus);
    app::Pause(kSettleSeconds);
    devices::CheckSignature(s.ChipFlashWords, s.ErrorStatus);
    s.SignatureMismatch = s.ErrorStatus == app::kStatusFailed;
    link::LeaveProgrammingMode(s.ErrorStatus);
}

}  // namespace ops
