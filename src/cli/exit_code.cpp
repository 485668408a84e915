#include "cli/exit_code.h"

namespace cli {

ExitCode ExitCodeOf(const common::Outcome& outcome) {
    using common::OutcomeKind;
    switch (outcome.kind) {
        case OutcomeKind::Ok:
        case OutcomeKind::NothingToDo:
            return ExitCode::Success;
        case OutcomeKind::PortUnusable:
        case OutcomeKind::BoardSilent:
        case OutcomeKind::BoardUnreadable:
            return ExitCode::NoBoard;
        case OutcomeKind::ChipAbsent:
        case OutcomeKind::ChipLocked:
        case OutcomeKind::ChipMismatch:
            return ExitCode::ChipRejected;
        case OutcomeKind::FileRefused:
        case OutcomeKind::ImageTooBig:
            return ExitCode::Usage;
        case OutcomeKind::FirmwareTooOld:
        case OutcomeKind::DeviceRefused:
        case OutcomeKind::VerifyDifferences:
        case OutcomeKind::CommandFailed:
        case OutcomeKind::Stopped:
        case OutcomeKind::SaveFailed:
            break;
    }
    return ExitCode::Failed;
}

}  // namespace cli
