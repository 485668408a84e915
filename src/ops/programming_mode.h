#pragma once

#include <QString>
#include <functional>

#include "common/outcome.h"
#include "link/core.h"
#include "ops/cancel.h"

// The bracket every word or byte phase runs in: "A", the phase's progress note, "P", the
// phase's loop, "L".
namespace ops {

// How a phase's loop ended.
struct LoopEnd {
    UserStop stop{};         // the user's stop, if any
    bool abandoned = false;  // the board is left as it is: no "L" follows
};

enum class PhaseEnd {
    NoAvrMode,  // the board refused "A": nothing else was sent, and nothing more is said
    Abandoned,  // the loop gave up; the board was not told to leave programming mode
    Stopped,    // the user stopped the loop; "L" has been sent
    Failed,     // a command failed; "L" has been sent
    Done,
};

struct PhaseRun {
    PhaseEnd end = PhaseEnd::Done;
    UserStop stop{};
};

// Sends "A"; when the board takes it, shows `note` as the progress note, sends "P", runs `loop`
// and, unless the loop abandoned the phase, "L". Failures are judged from ErrorStatus, which
// the caller clears where a phase starts afresh.
PhaseRun RunInProgrammingMode(mireth::link::Core& core, const QString& note,
                              const std::function<LoopEnd()>& loop);

// The phase's end as its outcome: a stop reported as the user's, a failure with `failedText` as
// the result, a refused "A" or an abandoned loop as a failure with nothing more said; Ok when
// the phase is done.
common::Outcome PhaseOutcome(mireth::link::Core& core, const PhaseRun& run, common::Phase phase,
                             const QString& failedText);

// A failed phase: `text` as the result (status panel 1, trace log, the dialog with OK), and the
// outcome naming the phase and the first command that failed.
common::Outcome ReportPhaseFailure(mireth::link::Core& core, common::Phase phase,
                                   const QString& text);
// A failure found without a result text of its own (the board refused "A", say).
common::Outcome SilentFailure(const mireth::link::Session& session, common::Phase phase);

}  // namespace ops
