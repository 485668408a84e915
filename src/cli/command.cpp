#include "cli/command.h"

#include "cli/command_table.h"

namespace cli {

QString CommandName(Command command) { return QString::fromLatin1(SpecOf(command).name); }

bool NeedsDevice(Command command) {
    return command != Command::FirmwareUpdate && command != Command::Devices;
}

bool NeedsPort(Command command) { return command != Command::Devices; }

}  // namespace cli
