#include "cli/board_commands.h"

#include "actions/main_commands.h"
#include "common/state.h"
#include "common/trace.h"
#include "link/connect.h"
#include "ops/check_device.h"
#include "ops/lock_fuse_read.h"
#include "ops/lock_fuse_write.h"

namespace cli {

namespace {
// The connection start and the device check that open every chip operation, alone.
void Detect() {
    app::TraceStartMarker();
    if (!link::ConnectProgrammer()) return;
    ops::CheckDevice();
}
}  // namespace

void RunBoardCommand(Command command) {
    switch (command) {
        case Command::Detect:
            app::RunExclusive(Detect);
            break;
        case Command::Program:
            ui::Cmd_btn_program_Click();
            break;
        case Command::Verify:
            ui::Cmd_btn_verify_Click();
            break;
        case Command::Read:
            ui::Cmd_btn_read_Click();
            break;
        case Command::Erase:
            ui::Cmd_btn_erase_Click();
            break;
        case Command::FusesRead:
        case Command::Calibration:
            app::RunExclusive(ops::cmdFuseRead_Click);
            break;
        case Command::FusesWrite:
            app::RunExclusive(ops::cmdFuseWrite_Click);
            break;
        case Command::FirmwareUpdate:
        case Command::Devices:
            break;
    }
}

}  // namespace cli
