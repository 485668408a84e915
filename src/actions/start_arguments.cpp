#include "actions/start_arguments.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "common/version.h"

namespace actions {

namespace {

// Also the source of mireth's manual page (help2man at build time): keep it in its layout.
const char* const kHelp =
    "Usage: mireth [OPTION]... [FILE]\n"
    "Programs AT90S and ATtiny chips with the ZT-KOR415 programmer board on a\n"
    "serial port: loads Intel HEX code (.hex) and EEPROM (.eep) files, shows them\n"
    "as dumps, programs, verifies, reads and erases the chip, edits its lock and\n"
    "fuse bits and updates the board's firmware. The windows are in Japanese or\n"
    "English.\n"
    "\n"
    "FILE is opened at start as the File menu's open command opens a chosen file:\n"
    "a code file (.hex, .rom) with the data file of the same name ending in .eep\n"
    "beside it, or a data file (.eep) alone. A file that cannot be opened is\n"
    "reported in the window, as the menu reports it.\n"
    "\n"
    "Options:\n"
    "  --lang ja|en   the language of this run (without it: the Options menu's\n"
    "                 choice, or the system's language)\n"
    "  -h, --help     show this help and end\n"
    "  -v, --version  show the version and end\n"
    "\n"
    "Files:\n"
    "Settings are kept in $XDG_CONFIG_HOME/MirethV6/MirethV6.ini (default\n"
    "~/.config/MirethV6/MirethV6.ini); the trace log _debug_avr.txt, the dumps and\n"
    "the verify report in $XDG_DATA_HOME/MirethV6/MirethV6/ when the program's\n"
    "folder is not writable.\n"
    "\n"
    "mireth-cli does the same work from a terminal; boardsim simulates a board.\n";

}  // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

StartArguments ReadStartArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // The parser takes the first word for the program's name.
    const bool known = parser.parse(QStringList{QStringLiteral("mireth")} + arguments);
    // Asked for beside words it does not know, help and version still answer: those words may be
    // Qt's own options, which only the application object takes out.
    if (parser.isSet(help)) return {StartArguments::Kind::Help, {}, QString::fromUtf8(kHelp)};
    if (parser.isSet(version))
        return {StartArguments::Kind::Version,
                {},
                QStringLiteral("mireth ") + common::VersionNumber() + u'\n' +
                    QString::fromUtf8(common::kVersionNotice)};
    if (!known) return {StartArguments::Kind::Refused, {}, parser.errorText()};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {StartArguments::Kind::Refused,
                {},
                QStringLiteral("one file at most, not ") + QString::number(files.size())};
    if (files.isEmpty()) return {};
    if (files.first().isEmpty())
        return {StartArguments::Kind::Refused, {}, QStringLiteral("the file name is empty")};
    return {StartArguments::Kind::Run, QFileInfo(files.first()).absoluteFilePath(), {}};
}

}  // namespace actions
