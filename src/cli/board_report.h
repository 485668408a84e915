#pragma once

#include "actions/core.h"
#include "cli/exit_code.h"

namespace devices {
struct DeviceEntry;
}

// What a run on a chip reports, from the outcome of its command.
namespace cli {

class InterruptWatch;
struct Report;

// The exit code, the board, the command's data (verify differences, lock and fuse fields and
// bytes) and,
// for a failed run, why. `interrupt`: what stopped the run, if anything did.
void FillBoardReport(actions::Core& core, Report& report, const devices::DeviceEntry& entry,
                     const InterruptWatch& interrupt);

}  // namespace cli
