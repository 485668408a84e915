#include "cli/board_report.h"

#include "cli/fuse_choices.h"
#include "cli/fuse_fields.h"
#include "cli/report.h"
#include "cli/terminal.h"
#include "cli/terminal_views.h"
#include "common/error_status.h"
#include "devices/catalogue.h"
#include "devices/signature_check.h"
#include "link/connect.h"
#include "link/serial_port.h"

namespace cli {

namespace {

// The commands whose end the status line tells: their dialog closes when they succeed.
bool EndsInStatus(Command command) {
    return command == Command::Read || command == Command::Erase || command == Command::FusesRead ||
           command == Command::FusesWrite || command == Command::Calibration;
}

QString VerdictOf(Command command, ExitCode code, TerminalViews& views) {
    const QString status = views.status.panelText(views::Panel::Message);
    if (code == ExitCode::Success && command == Command::Detect) return link::kProgrammerOk;
    if (code == ExitCode::Success && EndsInStatus(command)) return status;
    const QString result = views.message.takeResult();
    return result.isEmpty() ? status : result;
}

QString ErrorOf(const Report& report, const BoardFacts& facts, const TerminalViews& views) {
    QStringList lines;
    if (facts.interrupted)
        lines << QStringLiteral(
            "stopped by Ctrl+C: the operation ended at its next word and left programming mode");
    lines << TerminalLines(report.verdict);
    const QString& firstFailure = views.status.firstCommFailure();
    if (!firstFailure.isEmpty() && !lines.contains(firstFailure)) lines << firstFailure;
    if (!facts.portError.isEmpty()) lines << facts.portError;
    return lines.join(u'\n');
}

// The signature as the status bar shows it, and the device it names.
void AddSignature(Report& report, const TerminalViews& views) {
    const QString shown = views.status.panelText(views::Panel::Signature);
    if (shown.isEmpty() || shown == QLatin1String(devices::kUnreadSignature)) return;
    report.signature = shown;
    const QStringList bytes = shown.split(u':');
    if (bytes.size() == 3)
        report.chip =
            devices::IdentifiedName(static_cast<std::uint8_t>(bytes[1].toUInt(nullptr, 16)),
                                    static_cast<std::uint8_t>(bytes[2].toUInt(nullptr, 16)));
}

void AddCommandData(Report& report, const devices::DeviceEntry& entry, const TerminalViews& views) {
    switch (report.command) {
        case Command::Program:
        case Command::Verify:
            report.differences = DifferencesOf(views.verify.rows(), views.verify.report());
            break;
        case Command::FusesRead:
            if (report.exitCode != ExitCode::Success) break;
            for (const views::PanelList list : WrittenLists(entry))
                report.fields.emplace_back(QString::fromLatin1(FieldOf(list).label),
                                           views.device.shownItem(list));
            [[fallthrough]];
        case Command::Calibration:
            if (report.exitCode == ExitCode::Success && entry.calibration)
                report.calibration = views.device.calibration();
            break;
        case Command::Detect:
        case Command::Read:
        case Command::Erase:
        case Command::FusesWrite:
        case Command::FirmwareUpdate:
        case Command::Devices:
            break;
    }
}

}  // namespace

BoardFacts FactsOfRun(const ui::Core& core, const TerminalViews& views, bool interrupted) {
    BoardFacts facts;
    facts.connected = core.report.StatusMessage == link::kProgrammerOk;
    facts.identified = !core.session.FirmwareIdText.isEmpty();
    if (core.session.Com) facts.portError = core.session.Com->errorText();
    facts.chipRejected = core.selection.SignatureMismatch && !core.report.FailureMessage.isEmpty();
    facts.failed = core.operation.ErrorStatus != app::kStatusOk || core.selection.SignatureMismatch;
    facts.differences = views.verify.reportShown();
    facts.interrupted = interrupted;
    return facts;
}

void FillBoardReport(const ui::Core& core, Report& report, const BoardFacts& facts,
                     const devices::DeviceEntry& entry, TerminalViews& views) {
    if (report.verdict.isEmpty())
        report.verdict = VerdictOf(report.command, report.exitCode, views);
    report.firmwareVersion = core.session.FirmwareVersion;
    report.firmwareId = core.session.FirmwareIdText;
    report.messages = views.message.results();
    AddSignature(report, views);
    AddCommandData(report, entry, views);
    // Differences are the verify's verdict, not a failure of the run.
    const bool onlyDiffers = facts.differences && !facts.failed && !facts.interrupted;
    if (report.exitCode != ExitCode::Success && !onlyDiffers)
        report.error = ErrorOf(report, facts, views);
}

}  // namespace cli
