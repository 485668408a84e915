#pragma once

#include "common/outcome.h"

namespace cli {

// What mireth-cli exits with; --help and the README list them.
enum class ExitCode : int {
    Success = 0,
    Failed = 1,        // the operation failed, or verify found differences
    Usage = 2,         // bad usage, or a file that cannot be read
    NoBoard = 3,       // no board found, or the port cannot be opened
    ChipRejected = 4,  // the chip in the socket is not the selected device, locked, or absent
    HungUp = 129,       // SIGHUP: stopped as Ctrl+C stops
    Interrupted = 130,  // Ctrl+C
    Terminated = 143,   // SIGTERM: stopped as Ctrl+C stops
};

// The exit code of a run that ended with `outcome` (a signal that stopped it wins over it).
ExitCode ExitCodeOf(const common::Outcome& outcome);

}  // namespace cli
