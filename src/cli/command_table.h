#pragma once

#include <vector>

#include "cli/command.h"

// The commands of mireth-cli and the options each takes, as --help shows them.
namespace cli {

struct OptionSpec {
    const char* name;
    const char* value;  // nullptr for a switch
    const char* help;
};

struct CommandSpec {
    Command command;
    const char* name;  // as it is typed
    const char* summary;
    const char* description;
};

extern const std::vector<CommandSpec> kCommands;

const CommandSpec& SpecOf(Command command);
// The options `command` takes, in the order --help lists them.
std::vector<OptionSpec> OptionsOf(Command command);
// The option's one-letter name ('P' for port), or 0 when it has none.
char ShortNameOf(const char* name);

}  // namespace cli
