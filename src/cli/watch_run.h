#pragma once

#include <functional>

#include "actions/core.h"
#include "cli/exit_code.h"

// program --watch: the developer's loop of build, program, try.
namespace cli {

class InterruptWatch;
struct Report;
class Terminal;

// Runs `turn` (load the files, program the chip), prints its report as one line, then runs it
// again each time a file it loaded changes on disk and has been written whole, until Ctrl+C.
// A file that does not settle or is refused is reported and the watch goes on. Ends with the
// exit code of the last run.
ExitCode WatchAndRun(actions::Core& core, Terminal& terminal, const InterruptWatch& interrupt,
                     const std::function<Report()>& turn);

}  // namespace cli
