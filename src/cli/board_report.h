#pragma once

#include "actions/core.h"
#include "cli/outcome.h"

namespace devices {
struct DeviceEntry;
}

// What a run on a chip comes to, read from the program's state and the terminal's views once
// the command has ended.
namespace cli {

struct Report;
struct TerminalViews;

// What the run left in the program's state and views; `interrupted`: Ctrl+C was pressed.
BoardFacts FactsOfRun(const ui::Core& core, const TerminalViews& views, bool interrupted);
// The verdict (unless one is set already), the board and the chip, the command's data (verify
// differences, lock and fuse fields, calibration) and, for a failed run, why.
void FillBoardReport(const ui::Core& core, Report& report, const BoardFacts& facts,
                     const devices::DeviceEntry& entry, TerminalViews& views);

}  // namespace cli
