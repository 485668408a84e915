#pragma once

#include "actions/core.h"
#include "cli/exit_code.h"

namespace cli {

struct Options;
class InterruptWatch;
class Terminal;
struct TerminalViews;

// Runs one command of mireth-cli on the core, which the composition has given its clock, the
// terminal's views and the port maker. Everything that can be refused is refused before the
// board hears anything: the port, the device, the files, the lock and fuse choices.
ExitCode Run(actions::Core& core, const Options& options, Terminal& terminal, TerminalViews& views,
             const InterruptWatch& interrupt);

}  // namespace cli
