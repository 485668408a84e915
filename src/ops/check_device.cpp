#include "ops/check_device.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "devices/signature_check.h"
#include "link/commands.h"

using namespace mireth;

namespace ops {

namespace {
// The chip needs a moment in programming mode before it answers the signature read.
constexpr double kSettleSeconds = 0.05;
}  // namespace

common::Outcome CheckDevice(devices::Core& core) {
    link::AvrExtend(core, core.operation.ErrorStatus);
    // Without AVR mode programming mode is never entered; the previous verdict stands.
    if (core.operation.ErrorStatus != common::kStatusOk)
        return {.kind = common::OutcomeKind::CommandFailed,
                .phase = common::Phase::SignatureCheck,
                .failure = core.session.FirstCommandFailure};
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    common::Pause(*core.services.clock, kSettleSeconds);
    common::Outcome outcome =
        devices::CheckSignature(core, core.selection.ChipFlashWords, core.operation.ErrorStatus);
    core.selection.SignatureMismatch = core.operation.ErrorStatus == common::kStatusFailed;
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    // A chip that matched is still no good when "P" or "L" failed around its check.
    if (outcome.ok() && core.operation.ErrorStatus != common::kStatusOk) {
        outcome.kind = common::OutcomeKind::CommandFailed;
        outcome.failure = core.session.FirstCommandFailure;
    }
    return outcome;
}

}  // namespace ops
