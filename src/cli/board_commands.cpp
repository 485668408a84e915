#include "cli/board_commands.h"

#include "actions/main_commands.h"
#include "common/trace.h"
#include "link/connect.h"
#include "ops/check_device.h"

namespace cli {

namespace {

// The connection start and the device check that open every chip operation, alone.
app::Outcome Detect(actions::Core& core) {
    app::TraceStartMarker(core);
    const app::Outcome connected = link::ConnectProgrammer(core);
    if (!connected) return connected;
    app::Outcome check = ops::CheckDevice(core);
    if (check) check.message = connected.message;
    return check;
}

std::optional<app::Outcome> ExclusiveDetect(actions::Core& core) {
    std::optional<app::Outcome> outcome;
    app::RunExclusive(core, [&] { outcome = Detect(core); });
    return outcome;
}

std::optional<app::Outcome> Run(actions::Core& core, Command command, bool force) {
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
    return app::Outcome{};
}

}  // namespace

app::Outcome RunBoardCommand(actions::Core& core, Command command, bool force) {
    // mireth-cli runs one operation in its process, so none can be running already.
    return Run(core, command, force).value_or(app::Outcome{.kind = app::OutcomeKind::NothingToDo});
}

}  // namespace cli
