#include "cli/runner.h"

#include "actions/file_commands.h"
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
#include "common/clock.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "image/hex_writer.h"

namespace cli {

namespace {

// A run refused before the board heard anything: a usage error, or the outcome of a file check.
ExitCode Refuse(Report& report, Terminal& terminal, ExitCode code, const QString& why,
                const app::Outcome& outcome = {}) {
    report.exitCode = code;
    report.error = why;
    report.outcome = outcome;
    report.usageError = outcome.ok();
    PrintReport(report, terminal);
    return code;
}

// The memories read, saved as the save command saves the pair; SaveFailed after a failure the
// writer has reported.
app::Outcome SaveRead(ui::Core& core, const QString& out, Report& report) {
    image::Images& images = core.images;
    images.CodeSaveFileName = out;
    images.DataSaveFileName = ui::DataFileNameFor(out);
    using Writer = bool (*)(image::Core&);
    for (const auto& [write, file] :
         {std::pair<Writer, QString>{image::WriteCodeHex, images.CodeSaveFileName},
          std::pair<Writer, QString>{image::WriteDataHex, images.DataSaveFileName}})
        if (!write(core))
            return {.kind = app::OutcomeKind::SaveFailed,
                    .message = QStringLiteral("cannot save ") + file,
                    .file = file};
    report.files = QStringList{images.CodeSaveFileName, images.DataSaveFileName};
    return {};
}

ExitCode RunOnChip(ui::Core& core, const Options& o, const devices::DeviceEntry& entry,
                   Report& report, Terminal& terminal, TerminalViews& views,
                   const InterruptWatch& interrupt) {
    Clock& clock = *core.services.clock;
    const double start = clock.now();
    report.outcome = RunBoardCommand(core, o.command);
    report.elapsedSeconds = clock.now() - start;
    if (o.command == Command::Read && report.outcome && !interrupt.fired())
        report.outcome = app::Followed(report.outcome, SaveRead(core, o.outFile, report));
    FillBoardReport(core, report, entry, views, interrupt);
    terminal.flushExcept(report.outcome.message);
    PrintReport(report, terminal);
    return report.exitCode;
}

ExitCode RunUpdate(ui::Core& core, const Options& o, Report& report, Terminal& terminal,
                   TerminalViews& views, const InterruptWatch& interrupt) {
    Clock& clock = *core.services.clock;
    const double start = clock.now();
    report.outcome = RunFirmwareUpdate(core, o.hexFile, views, interrupt);
    report.elapsedSeconds = clock.now() - start;
    const app::Outcome& outcome = report.outcome;
    // Once sent, the update goes on whatever Ctrl+C says: its own result is the run's.
    const bool stoppedBefore = outcome.kind == app::OutcomeKind::Stopped;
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

ExitCode Run(ui::Core& core, const Options& o, Terminal& terminal, TerminalViews& views,
             const InterruptWatch& interrupt) {
    if (o.command == Command::Devices) return ListDevices(terminal);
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
    QString why;
    if (!folder.take(PortFolderName(port.device), why))
        return Refuse(report, terminal, ExitCode::NoBoard, why);
    PrepareState(core, o, folder, port);
    report.traceFile = app::TraceFilePath(core);
    terminal.note(QStringLiteral("%1 (COM%2), trace log %3")
                      .arg(port.device)
                      .arg(port.number)
                      .arg(report.traceFile));
    if (!entry) return RunUpdate(core, o, report, terminal, views, interrupt);

    SelectChosenDevice(core, devices::CatalogueIndex(*entry));
    if (const std::optional<Refusal> refused = PrepareCommand(core, o, *entry, views)) {
        // What the program said on the way (the reset-pin warning, say) comes first.
        terminal.flush();
        return Refuse(report, terminal, ExitCode::Usage, refused->why, refused->outcome);
    }
    if (o.command == Command::Production)
        return RunProduction(core, o, *entry, report, terminal, views, interrupt);
    return RunOnChip(core, o, *entry, report, terminal, views, interrupt);
}

}  // namespace cli
