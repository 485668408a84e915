#pragma once

#include <QString>
#include <QStringList>

#include "cli/options.h"

namespace cli {

struct ParsedCommandLine {
    enum class Kind { Run, Help, Error };
    Kind kind = Kind::Error;
    Options options;
    QString text;  // Help: the text to print (the help or the version); Error: why it is refused
};

// `arguments` as the process got them, the program's name first. Relative file names are taken
// from the current folder.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace cli
