// mireth-cli: the engine of Mireth from a terminal. See `mireth-cli --help`.
#include <QCoreApplication>
#include <cstdio>

#include "actions/core.h"
#include "cli/command_line.h"
#include "cli/interrupt_watch.h"
#include "cli/report.h"
#include "cli/runner.h"
#include "cli/terminal.h"
#include "cli/terminal_views.h"
#include "common/cancel_request.h"
#include "common/language.h"
#include "common/real_clock.h"
#include "common/translations.h"
#include "link/qt_serial_port.h"

namespace {

const char* const kStopNote =
    "Ctrl+C: the operation stops at its next word and leaves programming mode "
    "(Ctrl+C again ends mireth-cli at once)";
const char* const kUpdateGoesOn =
    "Ctrl+C: a firmware update cannot stop safely and goes on (Ctrl+C again ends mireth-cli at "
    "once and leaves the board to be programmed by other means)";
const char* const kUpdateNotStarted =
    "Ctrl+C: the update has not begun and will not: nothing but the version query was sent";

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // The same per-user folders as the program's.
    QCoreApplication::setOrganizationName(QStringLiteral("MirethV6"));
    QCoreApplication::setApplicationName(QStringLiteral("MirethV6"));

    // The engine's texts in the language of --lang, or of the system; the help stays English.
    common::Translations translations(common::QtTexts::StayEnglish);
    const QStringList arguments = QCoreApplication::arguments();
    const QString languageError =
        common::SetUpLanguage(translations, arguments, common::Language::Automatic);
    const cli::ParsedCommandLine parsed =
        languageError.isEmpty()
            ? cli::ParseCommandLine(common::WithoutLanguageArgument(arguments))
            : cli::ParsedCommandLine{.kind = cli::ParsedCommandLine::Kind::Error,
                                     .options = {},
                                     .text = languageError};
    if (parsed.kind == cli::ParsedCommandLine::Kind::Help) {
        std::fputs(parsed.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parsed.kind == cli::ParsedCommandLine::Kind::Error) {
        // A script that asked for JSON gets it even when the command line is refused.
        if (arguments.contains(QStringLiteral("--json")))
            std::fputs(cli::UsageErrorJson(parsed.text).constData(), stdout);
        std::fprintf(stderr, "mireth-cli: %s\n", parsed.text.toLocal8Bit().constData());
        return static_cast<int>(cli::ExitCode::Usage);
    }
    const cli::Options& options = parsed.options;

    cli::Terminal terminal(options.quiet, options.json);
    cli::TerminalViews views(terminal);
    common::RealClock clock;
    // The whole core; the views keep references into it, so it outlives them.
    actions::Core core;
    core.services.clock = &clock;
    core.services.views = views.bundle();
    core.session.makePort = [&core] {
        return std::make_unique<mireth::link::QtSerialPort>(mireth::link::PortServicesOf(core));
    };
    const bool update = options.command == cli::Command::FirmwareUpdate;
    const cli::InterruptWatch interrupt([&] {
        // During an operation this is its 中止; before one, the next operation stops at its first
        // word.
        if (core.operation.OperationRunning)
            common::RequestCancel(core, *core.services.views.message);
        else
            core.operation.CancelRequested = true;
        const char* note = kStopNote;
        if (update) note = views.update.transferring() ? kUpdateGoesOn : kUpdateNotStarted;
        terminal.note(QString::fromLatin1(note));
    });

    const cli::ExitCode code = cli::Run(core, options, terminal, views, interrupt);
    update::ClosePorts(core);
    return static_cast<int>(code);
}
