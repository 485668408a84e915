#pragma once

#include <QString>
#include <QStringList>

// mireth's own command line: `mireth [FILE]`, `mireth --help`, `mireth --version`.
namespace actions {

struct StartArguments {
    enum class Kind { Run, Help, Version, Refused };
    Kind kind = Kind::Run;
    // Run: the file to open at start, as an absolute path; empty when none is given.
    QString file;
    // Help and Version: the text to print; Refused: why the command line is refused.
    QString text;
};

// The arguments after the program's name, as the system's encoding gives them.
QStringList ArgumentsOf(int argc, char* argv[]);

// Reads the arguments after the program's name. Needs no application object, so that --help and
// --version answer on a terminal without a display.
StartArguments ReadStartArguments(const QStringList& arguments);

}  // namespace actions
