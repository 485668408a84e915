#pragma once

#include <QString>

#include "cli/command.h"

namespace cli {

// `mireth-cli --help`: the commands, the exit codes and how questions are answered.
QString GeneralHelp();
// `mireth-cli <command> --help`: the command, its options and the exit codes.
QString CommandHelp(Command command);
// `mireth-cli fuses --help`: the two fuses commands.
QString FusesHelp();
// `mireth-cli --version`: the name, the version and the licence.
QString VersionText();

}  // namespace cli
