#pragma once

#include "actions/core.h"
#include "cli/exit_code.h"

namespace devices {
struct DeviceEntry;
}

// mireth-cli production: chip after chip as each is seated, each with its own serial number and
// its line in the production log.
namespace cli {

class InterruptWatch;
struct Options;
struct Report;
class Terminal;

// Refuses what cannot work before the board hears anything (a serial field outside the EEPROM,
// a counter or log that cannot be used, a code file with no data), then connects and watches the
// socket until Ctrl+C (or SIGTERM, SIGHUP), --count good chips, or a failure that leaves no way
// on. The device is selected and the images are loaded; `report` holds the port and device.
// 0 when every chip passed; 1 otherwise.
ExitCode RunProduction(actions::Core& core, const Options& options,
                       const devices::DeviceEntry& entry, Report& report, Terminal& terminal,
                       const InterruptWatch& interrupt);

}  // namespace cli
