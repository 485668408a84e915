#include "cli/command.h"

namespace cli {

QString CommandName(Command command) {
    switch (command) {
        case Command::Detect:
            return QStringLiteral("detect");
        case Command::Program:
            return QStringLiteral("program");
        case Command::Verify:
            return QStringLiteral("verify");
        case Command::Read:
            return QStringLiteral("read");
        case Command::Erase:
            return QStringLiteral("erase");
        case Command::FusesRead:
            return QStringLiteral("fuses read");
        case Command::FusesWrite:
            return QStringLiteral("fuses write");
        case Command::Calibration:
            return QStringLiteral("calibration");
        case Command::FirmwareUpdate:
            return QStringLiteral("firmware-update");
        case Command::Devices:
            return QStringLiteral("devices");
    }
    return {};
}

bool NeedsDevice(Command command) {
    return command != Command::FirmwareUpdate && command != Command::Devices;
}

bool NeedsPort(Command command) { return command != Command::Devices; }

}  // namespace cli
