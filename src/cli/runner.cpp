#include "cli/runner.h"

#include "actions/file_commands.h"
#include "common/text_file.h"
#include "actions/main_commands.h"
#include "cli/board_commands.h"
#include "cli/board_report.h"
#include "cli/device_choice.h"
#include "cli/devices_listing.h"
#include "cli/firmware_update.h"
#include "cli/interrupt_watch.h"
#include "cli/options.h"
#include "cli/port_choice.h"
#include "cli/production_run.h"
#include "cli/report.h"
#include "cli/run_folder.h"
#include "cli/run_setup.h"
#include "cli/terminal.h"
#include "cli/terminal_views.h"
#include "cli/watch_run.h"
#include "common/clock.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "image/hex_writer.h"

namespace cli {

namespace {

// A run refused before the board heard anything: its command line, its port or its folder.
ExitCode Refuse(Report& report, Terminal& terminal, ExitCode code, const QString& why) {
    report.exitCode = code;
    report.error = why;
    // A port another run holds is not the command line's fault.
    report.usageError = code == ExitCode::Usage;
    if (!report.usageError)
        report.outcome = {.kind = common::OutcomeKind::PortUnusable, .reason = why};
    PrintReport(report, terminal);
    return code;
}

// A run whose folder or settings could not be written: the board would be opened on a port the
// settings do not name, so it is not opened at all.
ExitCode RefuseUnsaved(Report& report, Terminal& terminal, const common::Outcome& unsaved) {
    report.outcome = unsaved;
    report.exitCode = ExitCodeOf(report.outcome);
    report.error = unsaved.message;
    PrintReport(report, terminal);
    return report.exitCode;
}

// The memories read, saved as the save command saves the pair; SaveFailed after a failure the
// writer has reported.
common::Outcome SaveRead(actions::Core& core, const QString& out, Report& report) {
    image::Images& images = core.images;
    images.CodeSaveFileName = out;
    images.DataSaveFileName = actions::DataFileNameFor(out);
    using Writer = bool (*)(const image::Images&, views::Prompts&);
    for (const auto& [write, file] :
         {std::pair<Writer, QString>{image::WriteCodeHex, images.CodeSaveFileName},
          std::pair<Writer, QString>{image::WriteDataHex, images.DataSaveFileName}})
        if (!write(images, *core.services.views.prompts))
            return {.kind = common::OutcomeKind::SaveFailed,
                    .message = QStringLiteral("cannot save ") + file,
                    .file = file};
    report.files = QStringList{images.CodeSaveFileName, images.DataSaveFileName};
    return {};
}

// After a program that verified, the lock and fuse values the file set, written as the panel's
// write button writes them: the program's outcome with the bytes written, or the write's failure.
common::Outcome WithFileFusesWritten(actions::Core& core, common::Outcome programmed) {
    const common::Outcome written = actions::WriteChipLockAndFuses(core).value_or(
        common::Outcome{.kind = common::OutcomeKind::NothingToDo});
    if (!written) return common::Followed(programmed, written);
    programmed.lockFuse = written.lockFuse;
    programmed.message += common::kCrLf + written.message;
    return programmed;
}

// The command on the chip; the report filled, not yet printed.
void RunOnChip(actions::Core& core, const Options& o, const devices::DeviceEntry& entry,
               Report& report, const InterruptWatch& interrupt) {
    common::Clock& clock = *core.services.clock;
    const double start = clock.now();
    report.outcome = RunBoardCommand(core, o.command, o.force);
    if (o.writeFusesFromFile && report.outcome && !interrupt.fired())
        report.outcome = WithFileFusesWritten(core, report.outcome);
    // Erasing is how a protected chip is recovered: say what it did to the lock bits.
    if (o.command == Command::Erase && report.outcome && report.outcome.signature &&
        report.outcome.signature->locked)
        report.warnings << QStringLiteral(
            "the chip read as protected; the erase has cleared its lock bits");
    report.elapsedSeconds = clock.now() - start;
    // A save that went well keeps the read's outcome: its message and the lock and fuse bytes.
    if (o.command == Command::Read && report.outcome && !interrupt.fired())
        if (const common::Outcome saved = SaveRead(core, o.outFile, report); !saved)
            report.outcome = common::Followed(report.outcome, saved);
    FillBoardReport(core, report, entry, interrupt);
}

// A command refused before the board hears anything, for its files or its choices.
Report RefusalReport(Report report, const Refusal& refused) {
    report.exitCode = ExitCode::Usage;
    report.error = refused.why;
    report.outcome = refused.outcome;
    report.usageError = refused.outcome.ok();
    return report;
}

// The files loaded as the command names them, checked against the chip, then the command.
Report RunTurn(actions::Core& core, const Options& o, const devices::DeviceEntry& entry,
               Report report, Terminal& terminal, const InterruptWatch& interrupt) {
    if (const std::optional<Refusal> refused = PrepareCommand(core, o, entry)) {
        // What the program said on the way (the reset-pin warning, say) comes first; the
        // refusal itself is the report's.
        terminal.flushExcept(refused->outcome.message);
        return RefusalReport(report, *refused);
    }
    if (const QString cut = UnendedFile(core.images, o); !cut.isEmpty()) report.warnings << cut;
    RunOnChip(core, o, entry, report, interrupt);
    return report;
}

ExitCode RunUpdate(actions::Core& core, const Options& o, Report& report, Terminal& terminal,
                   TerminalViews& views, const InterruptWatch& interrupt) {
    common::Clock& clock = *core.services.clock;
    const double start = clock.now();
    report.outcome = RunFirmwareUpdate(core, o.hexFile, views, interrupt);
    report.elapsedSeconds = clock.now() - start;
    const common::Outcome& outcome = report.outcome;
    // Once sent, the update goes on whatever Ctrl+C says: its own result is the run's.
    const bool stoppedBefore = outcome.kind == common::OutcomeKind::Stopped;
    report.exitCode = stoppedBefore ? interrupt.exitCode() : ExitCodeOf(outcome);
    report.firmwareId = outcome.firmware;
    if (report.exitCode != ExitCode::Success) {
        QStringList lines;
        for (const QString& line : {outcome.message, outcome.reason})
            if (!line.isEmpty()) lines << TerminalLines(line);
        report.error = lines.join(u'\n');
    }
    terminal.flushExcept(report.outcome.message);
    PrintReport(report, terminal);
    return report.exitCode;
}

}  // namespace

ExitCode Run(actions::Core& core, const Options& o, Terminal& terminal, TerminalViews& views,
             const InterruptWatch& interrupt) {
    if (o.command == Command::Devices) return ListDevices(terminal);
    terminal.setClock(core.services.clock);
    if (o.verbose)
        core.services.traceEcho = [&terminal](const QString& line) { terminal.trace(line); };
    Report report;
    report.command = o.command;
    // Read while the settings are still the user's own: COMn stands for what they say.
    const PortChoice port = ChoosePort(core, o.port);
    if (!port.error.isEmpty()) return Refuse(report, terminal, ExitCode::Usage, port.error);
    report.port = o.port;
    report.portDevice = port.device;
    if (port.givenAsNumber) report.comPort = port.number;
    const devices::DeviceEntry* entry = nullptr;
    if (NeedsDevice(o.command)) {
        const DeviceChoice device = ChooseDevice(o.device);
        if (!device.error.isEmpty()) return Refuse(report, terminal, ExitCode::Usage, device.error);
        entry = devices::CatalogueEntry(device.index);
        report.device = devices::ListText(*entry);
    }
    if (const QString why = CheckFiles(o); !why.isEmpty())
        return Refuse(report, terminal, ExitCode::Usage, why);

    RunFolder folder;
    if (const common::Outcome taken = folder.take(PortFolderName(port.device)); !taken) {
        if (taken.kind == common::OutcomeKind::SaveFailed)
            return RefuseUnsaved(report, terminal, taken);
        return Refuse(report, terminal, ExitCode::NoBoard, taken.message);
    }
    if (const QString unsaved = PrepareState(core, o, folder, port); !unsaved.isEmpty())
        return RefuseUnsaved(report, terminal,
                             {.kind = common::OutcomeKind::SaveFailed,
                              .message = unsaved,
                              .file = core.services.SettingsFile});
    report.traceFile = common::TraceFilePath(core);
    terminal.note(QStringLiteral("%1 (COM%2), trace log %3")
                      .arg(port.device)
                      .arg(port.number)
                      .arg(report.traceFile));
    if (!entry) return RunUpdate(core, o, report, terminal, views, interrupt);

    SelectChosenDevice(core, devices::CatalogueIndex(*entry));
    if (o.command == Command::Production) {
        if (const std::optional<Refusal> refused = PrepareCommand(core, o, *entry)) {
            terminal.flush();
            const Report refusal = RefusalReport(report, *refused);
            PrintReport(refusal, terminal);
            return refusal.exitCode;
        }
        return RunProduction(core, o, *entry, report, terminal, interrupt);
    }
    const auto turn = [&] { return RunTurn(core, o, *entry, report, terminal, interrupt); };
    if (o.watch) return WatchAndRun(core, terminal, interrupt, turn);
    const Report done = turn();
    terminal.flushExcept(done.outcome.message);
    PrintReport(done, terminal);
    return done.exitCode;
}

}  // namespace cli
