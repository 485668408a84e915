#pragma once

#include <QString>

namespace cli {

enum class Command {
    Detect,
    Program,
    Verify,
    Read,
    Erase,
    FusesRead,
    FusesWrite,
    Calibration,
    FirmwareUpdate,
    Devices,
    Production,
};

// The command as it is typed: "fuses read" for FusesRead.
QString CommandName(Command command);
// Commands that talk to a chip in the socket and so need --device.
bool NeedsDevice(Command command);
// Commands that talk to the board and so need --port.
bool NeedsPort(Command command);

}  // namespace cli
