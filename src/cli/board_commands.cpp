#include "cli/board_commands.h"

#include "actions/main_commands.h"
#include "common/trace.h"
#include "link/connect.h"
#include "ops/check_device.h"

namespace cli {

namespace {
// The connection start and the device check that open every chip operation, alone.
void Detect(ui::Core& core) {
    app::TraceStartMarker(core);
    if (!link::ConnectProgrammer(core)) return;
    ops::CheckDevice(core);
}
}  // namespace

void RunBoardCommand(ui::Core& core, Command command) {
    switch (command) {
        case Command::Detect:
            app::RunExclusive(core, [&core] { Detect(core); });
            break;
        case Command::Program:
            ui::Cmd_btn_program_Click(core);
            break;
        case Command::Verify:
            ui::Cmd_btn_verify_Click(core);
            break;
        case Command::Read:
            ui::Cmd_btn_read_Click(core);
            break;
        case Command::Erase:
            ui::Cmd_btn_erase_Click(core);
            break;
        case Command::FusesRead:
        case Command::Calibration:
            ui::cmdFuseRead_Click(core);
            break;
        case Command::FusesWrite:
            ui::cmdFuseWrite_Click(core);
            break;
        case Command::FirmwareUpdate:
        case Command::Devices:
            break;
    }
}

}  // namespace cli
