#pragma once

#include "actions/core.h"
#include "cli/command.h"
#include "common/outcome.h"

// What each command of mireth-cli asks of the core: the same procedures the windows' commands
// run, each as the one operation of its time.
namespace cli {

// Runs a command that talks to a chip: detect, program, verify, read, erase, fuses read and
// write, calibration. The device is selected and the images are loaded. `force`: erase whatever
// chip the socket holds.
common::Outcome RunBoardCommand(actions::Core& core, Command command, bool force);

}  // namespace cli
