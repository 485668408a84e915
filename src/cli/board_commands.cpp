#include "cli/board_commands.h"

#include "actions/main_commands.h"
#include "actions/run_as_operation.h"
#include "common/trace.h"
#include "ops/board_connection.h"
#include "ops/check_device.h"

using namespace mireth;

namespace cli {

namespace {

// The connection start and the device check that open every chip operation, alone.
common::Outcome Detect(actions::Core& core) {
    common::TraceStartMarker(core);
    const common::Outcome connected = ops::StartConnection(core);
    if (!connected) return connected;
    common::Outcome check = ops::CheckDevice(core);
    if (check) check.message = connected.message;
    return check;
}

std::optional<common::Outcome> ExclusiveDetect(actions::Core& core) {
    std::optional<common::Outcome> outcome;
    actions::RunAsOperation(core, [&] { outcome = Detect(core); });
    return outcome;
}

std::optional<common::Outcome> Run(actions::Core& core, Command command, bool force) {
    switch (command) {
        case Command::Detect:
            return ExclusiveDetect(core);
        case Command::Program:
            return actions::ProgramChip(core);
        case Command::Verify:
            return actions::VerifyChip(core);
        case Command::Read:
            return actions::ReadChip(core);
        case Command::Erase:
            return actions::EraseChip(
                core, force ? actions::EraseCheck::ShowOnly : actions::EraseCheck::RefuseWrongChip);
        case Command::FusesRead:
        case Command::Calibration:
            return actions::ReadChipLockAndFuses(core);
        case Command::FusesWrite:
            return actions::WriteChipLockAndFuses(core);
        case Command::FirmwareUpdate:
        case Command::Devices:
        case Command::Production:
            break;
    }
    return common::Outcome{};
}

}  // namespace

common::Outcome RunBoardCommand(actions::Core& core, Command command, bool force) {
    // mireth-cli runs one operation in its process, so none can be running already.
    return Run(core, command, force)
        .value_or(common::Outcome{.kind = common::OutcomeKind::NothingToDo});
}

}  // namespace cli
