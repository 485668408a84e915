#pragma once

#include "common/outcome.h"
#include "update/core.h"

// Asks the board's loader for its identification text and shows it as the firmware version.
namespace update {

// The CmdVersion command: prepares and opens MSComm100, writes "?" and shows the first 15
// characters of the reply. The port stays open afterwards. The outcome carries the version
// text; BoardSilent when no reply came, PortUnusable when the port would not serve.
common::Outcome QueryFirmwareVersion(Core& core);

}  // namespace update
