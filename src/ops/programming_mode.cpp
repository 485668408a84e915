#include "ops/programming_mode.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "link/commands.h"

using namespace mireth;

namespace ops {

PhaseRun RunInProgrammingMode(link::Core& core, const QString& note,
                              const std::function<LoopEnd()>& loop) {
    std::int16_t& status = core.operation.ErrorStatus;
    link::AvrExtend(core, status);
    if (status != common::kStatusOk) return {.end = PhaseEnd::NoAvrMode};
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress, note);
    link::EnterProgrammingMode(core, status);
    const LoopEnd loopEnd = loop();
    if (loopEnd.abandoned) return {.end = PhaseEnd::Abandoned};
    link::LeaveProgrammingMode(core, status);
    if (loopEnd.stop) return {.end = PhaseEnd::Stopped, .stop = loopEnd.stop};
    return {.end = status == common::kStatusOk ? PhaseEnd::Done : PhaseEnd::Failed};
}

common::Outcome PhaseOutcome(link::Core& core, const PhaseRun& run, common::Phase phase,
                             const QString& failedText) {
    switch (run.end) {
        case PhaseEnd::NoAvrMode:
        case PhaseEnd::Abandoned:
            return SilentFailure(core.session, phase);
        case PhaseEnd::Stopped:
            return ReportCancelled(core, *run.stop);
        case PhaseEnd::Failed:
            return ReportPhaseFailure(core, phase, failedText);
        case PhaseEnd::Done:
            break;
    }
    return {};
}

common::Outcome ReportPhaseFailure(link::Core& core, common::Phase phase, const QString& text) {
    common::ShowResult(core, *core.services.views.message, text);
    common::Outcome outcome = SilentFailure(core.session, phase);
    outcome.message = text;
    return outcome;
}

common::Outcome SilentFailure(const link::Session& session, common::Phase phase) {
    return {.kind = common::OutcomeKind::CommandFailed,
            .phase = phase,
            .failure = session.FirstCommandFailure};
}

}  // namespace ops
