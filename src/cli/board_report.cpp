#include "cli/board_report.h"

#include <algorithm>

#include "cli/fuse_choices.h"
#include "cli/fuse_fields.h"
#include "cli/interrupt_watch.h"
#include "cli/report.h"
#include "cli/terminal.h"
#include "cli/window_free_texts.h"

namespace cli {

namespace {

QString ErrorOf(const Report& report, const InterruptWatch& interrupt) {
    const common::Outcome& outcome = report.outcome;
    QStringList lines;
    if (interrupt.fired())
        lines << QStringLiteral("stopped by ") + interrupt.cause() +
                     QStringLiteral(
                         ": the operation ended at its next word and left programming mode");
    // The window's message may send the user to one of its buttons; the terminal names the
    // command instead.
    if (const auto said = WindowFreeLines(outcome, report.port, report.device))
        lines << *said;
    else if (!outcome.message.isEmpty())
        lines << TerminalLines(outcome.message).split(u'\n');
    // A line the message has already said is not said twice.
    for (const QString& more : {outcome.failure, outcome.reason}) {
        const QString line = TerminalLines(more);
        const auto said = [&line](const QString& l) { return l.trimmed() == line.trimmed(); };
        if (!line.isEmpty() && std::none_of(lines.begin(), lines.end(), said)) lines << line;
    }
    return lines.join(u'\n');
}

// The fields read, named by the items the bytes select, and the bytes as a write would take them.
void AddFields(actions::Core& core, Report& report, const devices::DeviceEntry& entry) {
    for (const views::PanelList list : WrittenLists(entry))
        report.fields.emplace_back(QString::fromLatin1(FieldOf(list).label),
                                   devices::ChosenItem(core.selection, list));
    report.fuseOptions = FuseWriteOptions(core, entry);
}

}  // namespace

void FillBoardReport(actions::Core& core, Report& report, const devices::DeviceEntry& entry,
                     const InterruptWatch& interrupt) {
    const common::Outcome& outcome = report.outcome;
    const bool interrupted = interrupt.fired();
    report.exitCode = interrupted ? interrupt.exitCode() : ExitCodeOf(outcome);
    report.firmwareVersion = core.session.FirmwareVersion;
    report.firmwareId = core.session.FirmwareIdText;
    switch (*report.command) {
        case Command::Program:
        case Command::Verify:
        case Command::Production:
            report.differences = DifferencesOf(outcome.differences, core.verifyReport.text);
            break;
        case Command::FusesRead:
        case Command::Read:
            // A chip whose bits cannot be read back (AT90S2313) has nothing to show.
            if (outcome.ok() && HasLockFuseBytes(outcome.lockFuse)) AddFields(core, report, entry);
            break;
        case Command::Detect:
        case Command::Erase:
        case Command::FusesWrite:
        case Command::Calibration:
        case Command::FirmwareUpdate:
        case Command::Devices:
            break;
    }
    // Differences are the verify's verdict, not a failure of the run.
    const bool onlyDiffers = outcome.kind == common::OutcomeKind::VerifyDifferences && !interrupted;
    if (report.exitCode != ExitCode::Success && !onlyDiffers)
        report.error = ErrorOf(report, interrupt);
}

}  // namespace cli
