#include "ops/programming_mode.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "link/commands.h"

namespace ops {

PhaseRun RunInProgrammingMode(Core& core, const QString& note, const std::function<LoopEnd()>& loop) {
    std::int16_t& status = core.operation.ErrorStatus;
    link::AvrExtend(core, status);
    if (status != app::kStatusOk) return {.end = PhaseEnd::NoAvrMode};
    app::ShowMessage(core, app::MessageLayout::Progress, note);
    link::EnterProgrammingMode(core, status);
    const LoopEnd loopEnd = loop();
    if (loopEnd.abandoned) return {.end = PhaseEnd::Abandoned};
    link::LeaveProgrammingMode(core, status);
    if (loopEnd.stop) return {.end = PhaseEnd::Stopped, .stop = loopEnd.stop};
    return {.end = status == app::kStatusOk ? PhaseEnd::Done : PhaseEnd::Failed};
}

app::Outcome PhaseOutcome(Core& core, const PhaseRun& run, app::Phase phase,
                          const QString& failedText) {
    switch (run.end) {
        case PhaseEnd::NoAvrMode:
        case PhaseEnd::Abandoned:
            return SilentFailure(core, phase);
        case PhaseEnd::Stopped:
            return ReportCancelled(core, *run.stop);
        case PhaseEnd::Failed:
            return ReportPhaseFailure(core, phase, failedText);
        case PhaseEnd::Done:
            break;
    }
    return {};
}

app::Outcome ReportPhaseFailure(Core& core, app::Phase phase, const QString& text) {
    app::ShowResult(core, text);
    app::Outcome outcome = SilentFailure(core, phase);
    outcome.message = text;
    return outcome;
}

app::Outcome SilentFailure(const Core& core, app::Phase phase) {
    return {.kind = app::OutcomeKind::CommandFailed,
            .phase = phase,
            .failure = core.session.FirstCommandFailure};
}

}  // namespace ops
