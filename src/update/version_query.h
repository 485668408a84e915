#pragma once

#include "update/core.h"

// Asks the board's loader for its identification text and shows it as the firmware version.
namespace update {

// The CmdVersion command: prepares and opens MSComm100, writes "?" and shows the first 15
// characters of the reply. The port stays open afterwards.
void QueryFirmwareVersion(Core& core);

}  // namespace update
