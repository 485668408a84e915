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
    ui::Core& s = app::state();
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    // Without AVR mode programming mode is never entered; the previous verdict stands.
    if (s.operation.ErrorStatus != app::kStatusOk) return;
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    app::Pause(app::state(), kSettleSeconds);
    devices::CheckSignature(app::state(), s.selection.ChipFlashWords, s.operation.ErrorStatus);
    s.selection.SignatureMismatch = s.operation.ErrorStatus == app::kStatusFailed;
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
}

}  // namespace ops
