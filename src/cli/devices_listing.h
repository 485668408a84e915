#pragma once

#include "cli/exit_code.h"

namespace cli {

class Terminal;

// `mireth-cli devices`: the catalogue, one line (or JSON entry) per device: index, sizes,
// signature, what the lock/fuse panel offers, the name.
ExitCode ListDevices(Terminal& terminal);

}  // namespace cli
