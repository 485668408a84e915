#include "cli/runner.h"

#include "actions/file_commands.h"
#include "cli/board_commands.h"
#include "cli/board_report.h"
#include "cli/device_choice.h"
#include "cli/devices_listing.h"
#include "cli/firmware_update.h"
#include "cli/interrupt_watch.h"
#include "cli/options.h"
#include "cli/outcome.h"
#include "cli/port_choice.h"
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

ExitCode Refuse(Report& report, Terminal& terminal, ExitCode code, const QString& why) {
    report.exitCode = code;
    report.error = why;
    PrintReport(report, terminal);
    return code;
}

// The memories read, saved as the save command saves the pair; false after a failure the
// writer has reported.
bool SaveRead(ui::Core& core, const QString& out, Report& report) {
    image::Images& images = core.images;
    images.CodeSaveFileName = out;
    images.DataSaveFileName = ui::DataFileNameFor(out);
    if (!image::WriteCodeHex(core) || !image::WriteDataHex(core)) return false;
    report.files = QStringList{images.CodeSaveFileName, images.DataSaveFileName};
    return true;
}

ExitCode RunOnChip(ui::Core& core, const Options& o, const devices::DeviceEntry& entry,
                   Report& report, Terminal& terminal, TerminalViews& views,
                   const InterruptWatch& interrupt) {
    Clock& clock = *core.services.clock;
    const double start = clock.now();
    RunBoardCommand(core, o.command);
    report.elapsedSeconds = clock.now() - start;

    const BoardFacts facts = FactsOfRun(core, views, interrupt.fired());
    report.exitCode = JudgeBoardRun(facts);
    if (o.command == Command::Read && report.exitCode == ExitCode::Success &&
        !SaveRead(core, o.outFile, report)) {
        report.exitCode = ExitCode::Failed;
        report.verdict = views.prompts.boxes().value(views.prompts.boxes().size() - 1);
    }
    FillBoardReport(core, report, facts, entry, views);
    terminal.flush();
    PrintReport(report, terminal);
    return report.exitCode;
}

ExitCode RunUpdate(ui::Core& core, const Options& o, Report& report, Terminal& terminal,
                   TerminalViews& views, const InterruptWatch& interrupt) {
    Clock& clock = *core.services.clock;
    const double start = clock.now();
    const UpdateFacts facts = RunFirmwareUpdate(core, o.hexFile, views, interrupt);
    report.elapsedSeconds = clock.now() - start;
    report.exitCode = JudgeUpdateRun(facts);
    report.firmwareId = views.update.firmwareVersion();
    report.verdict = views.update.takeStatus();
    report.messages = views.update.statuses() + views.prompts.boxes();
    if (report.exitCode != ExitCode::Success) {
        // A board that did not answer the version query has had its say in a message box.
        const QString box = views.prompts.boxes().value(views.prompts.boxes().size() - 1);
        QStringList lines;
        for (const QString& line : {report.verdict.isEmpty() ? box : report.verdict,
                                    views.update.failureReport(), facts.portError})
            if (!line.isEmpty()) lines << TerminalLines(line);
        report.error = lines.join(u'\n');
    }
    terminal.flush();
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
    report.port = port.device;
    report.comPort = port.number;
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
    if (const QString refused = PrepareCommand(core, o, *entry, views); !refused.isEmpty()) {
        // What the program said on the way (the reset-pin warning, say) comes first.
        terminal.flush();
        return Refuse(report, terminal, ExitCode::Usage, refused);
    }
    return RunOnChip(core, o, *entry, report, terminal, views, interrupt);
}

}  // namespace cli
