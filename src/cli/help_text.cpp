#include "cli/help_text.h"

#include <QStringList>

#include "cli/command_table.h"
#include "common/version.h"

namespace cli {

namespace {

constexpr int kOptionColumn = 30;

const char* const kExitCodes =
    "Exit codes:\n"
    "  0    success\n"
    "  1    the operation failed, verify found differences, or a file or folder could not be\n"
    "       written (the settings, the port's data folder, the file a read saves)\n"
    "  2    bad usage, or a file that cannot be read (its file, line and reason are shown)\n"
    "  3    no board found, or the port cannot be opened (with the system's reason)\n"
    "  4    the chip in the socket is not the selected device, is protected, or is absent\n"
    "  130  stopped by Ctrl+C: the operation ended at its next word, as on a failure, and left\n"
    "       programming mode (a second Ctrl+C ends the program at once)\n"
    "  143  stopped by SIGTERM, 129 by SIGHUP, as Ctrl+C stops it\n";

// Taken before the command line is parsed, so every command has it.
constexpr OptionSpec kLanguage{
    "lang", "ja|en",
    "The language of the results and messages: ja (Japanese) or en (English). Without it, "
    "Japanese when the system's language is Japanese or the locale names none (C, POSIX), "
    "English otherwise. The help and the JSON tokens stay as they are."};

const char* const kBehaviour =
    "Each run talks to one board; boards on other ports can run at the same time, each in a "
    "process of its own. Every run keeps its trace log, dumps and verify report in a folder of "
    "its port under the per-user data folder. Message boxes are printed and answered with their "
    "first button (OK): the firmware recommendation, for one, does not stop the run.";

// Wraps `text` at 100 columns, every line after the first indented by `indent`.
QString Wrapped(const QString& text, int indent) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > 100 - indent) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(u'\n' + QString(indent, u' '));
}

QString OptionLine(const OptionSpec& option) {
    const char letter = ShortNameOf(option.name);
    QString name = (letter ? QStringLiteral("  -") + QChar(letter) + QStringLiteral(", --")
                           : QStringLiteral("      --")) +
                   QString::fromLatin1(option.name);
    if (option.value) name += QStringLiteral(" <") + QString::fromLatin1(option.value) + u'>';
    name = name.leftJustified(kOptionColumn - 1) + u' ';
    if (name.size() > kOptionColumn) name += u'\n' + QString(kOptionColumn, u' ');
    return name + Wrapped(QString::fromUtf8(option.help), kOptionColumn);
}

}  // namespace

QString GeneralHelp() {
    QString text = QStringLiteral(
        "Usage: mireth-cli <command> [options]\n"
        "Drives the ZT-KOR415 programmer board from a terminal with the engine of Mireth: the "
        "same bytes on the line, the same trace log lines, the same files.\n\nCommands:\n");
    for (const CommandSpec& spec : kCommands)
        text += (QStringLiteral("  ") + CommandName(spec.command)).leftJustified(20) +
                QString::fromUtf8(spec.summary) + u'\n';
    text += QStringLiteral(
                "\n`mireth-cli <command> --help` (or `mireth-cli help <command>`) shows a "
                "command's options.\n\nOptions:\n") +
            OptionLine(kLanguage) + u'\n' +
            QStringLiteral("  -h, --help").leftJustified(kOptionColumn) +
            QStringLiteral("This text.\n") +
            QStringLiteral("  -V, --version").leftJustified(kOptionColumn) +
            QStringLiteral("The version of mireth-cli.\n\n");
    text += Wrapped(QString::fromUtf8(kBehaviour), 0) + QStringLiteral("\n\n");
    return text + QString::fromUtf8(kExitCodes);
}

QString CommandHelp(Command command) {
    const CommandSpec& spec = SpecOf(command);
    QString text = QStringLiteral("Usage: mireth-cli ") + CommandName(command) +
                   QStringLiteral(" [options]\n") +
                   Wrapped(QString::fromUtf8(spec.description), 0) +
                   QStringLiteral("\n\nOptions:\n");
    for (const OptionSpec& option : OptionsOf(command)) text += OptionLine(option) + u'\n';
    text += OptionLine(kLanguage) + u'\n';
    text += QStringLiteral("  -h, --help").leftJustified(kOptionColumn) +
            QStringLiteral("This text.\n") +
            QStringLiteral("  -V, --version").leftJustified(kOptionColumn) +
            QStringLiteral("The version of mireth-cli.\n\n");
    return text + QString::fromUtf8(kExitCodes);
}

QString FusesHelp() {
    QString text = QStringLiteral("Usage: mireth-cli fuses read|write [options]\n\nCommands:\n");
    for (const Command command : {Command::FusesRead, Command::FusesWrite})
        text += (QStringLiteral("  ") + CommandName(command)).leftJustified(20) +
                QString::fromUtf8(SpecOf(command).summary) + u'\n';
    return text + QStringLiteral(
                      "\n`mireth-cli fuses read --help` and `mireth-cli fuses write "
                      "--help` show their options.\n");
}

QString VersionText() {
    return QStringLiteral("mireth-cli ") + common::VersionNumber() + u'\n' +
           QString::fromUtf8(common::kVersionNotice);
}

}  // namespace cli
