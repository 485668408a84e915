#include "cli/outcome.h"

namespace cli {

ExitCode JudgeBoardRun(const BoardFacts& facts) {
    if (facts.interrupted) return ExitCode::Interrupted;
    if (!facts.connected)
        return !facts.portError.isEmpty() || !facts.identified ? ExitCode::NoBoard
                                                               : ExitCode::Failed;
    if (facts.chipRejected) return ExitCode::ChipRejected;
    if (facts.failed || facts.differences) return ExitCode::Failed;
    return ExitCode::Success;
}

ExitCode JudgeUpdateRun(const UpdateFacts& facts) {
    if (facts.interrupted) return ExitCode::Interrupted;
    if (!facts.versionRead) return ExitCode::NoBoard;
    return facts.complete ? ExitCode::Success : ExitCode::Failed;
}

}  // namespace cli
