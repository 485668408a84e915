#include "cli/runner.h"

#include <QFile>
#include <QFileInfo>

#include "actions/file_commands.h"
#include "cli/board_commands.h"
#include "cli/device_choice.h"
#include "cli/devices_listing.h"
#include "cli/firmware_update.h"
#include "cli/fuse_choices.h"
#include "cli/fuse_fields.h"
#include "cli/options.h"
#include "cli/outcome.h"
#include "cli/port_choice.h"
#include "cli/report.h"
#include "cli/run_folder.h"
#include "cli/terminal.h"
#include "cli/terminal_views.h"
#include "common/clock.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "image/dumps.h"
#include "image/hex_reader.h"
#include "image/hex_writer.h"
#include "image/images.h"
#include "link/connect.h"
#include "link/main_port.h"
#include "link/serial_port.h"
#include "ops/image_fit.h"
#include "ops/program_device.h"
#include "ops/verify_device.h"
#include "update/update_file.h"
#include "update/update_texts.h"

namespace cli {

namespace {

SharedState& st() { return app::state(); }

const QString kUnreadSignature = QStringLiteral("--:--:--");
// The update dialog's setting that holds its port number.
const QString kUpdatePortKey = QStringLiteral("Com");

ExitCode Refuse(Report& report, Terminal& terminal, ExitCode code, const QString& why) {
    report.exitCode = code;
    report.error = why;
    PrintReport(report, terminal);
    return code;
}

bool FolderWritable(const QString& file) {
    const QFileInfo folder(QFileInfo(file).absolutePath());
    return folder.isDir() && folder.isWritable();
}

// The files the command names, checked before anything else happens.
QString CheckFiles(const Options& o) {
    if (!o.traceFile.isEmpty() && !FolderWritable(o.traceFile))
        return QStringLiteral("--trace ") + o.traceFile + QStringLiteral(": cannot write there");
    if (!o.outFile.isEmpty() && !FolderWritable(o.outFile))
        return QStringLiteral("--out ") + o.outFile + QStringLiteral(": cannot write there");
    if (o.command != Command::FirmwareUpdate) return {};
    std::vector<update::UpdateWord> words;
    const image::HexReadResult read = update::ReadUpdateFile(o.hexFile, words);
    return read.complete ? QString() : update::RefusalReportText(o.hexFile, read.line, read.reason);
}

// The run's program folder, settings and trace log: the port is COM `number` and stands for the
// chosen device, for the main window's port and the update dialog's alike.
void PrepareState(const Options& o, const RunFolder& folder, const PortChoice& port) {
    SharedState& s = st();
    s.ProgramFolder = folder.path();
    s.SettingsFile = folder.settingsFile();
    QFile::remove(s.SettingsFile);
    s.TraceFile = o.traceFile;
    // Each run's trace log starts empty, as the program's does at its start.
    app::DeleteTraceLog();
    const QString number = QString::number(port.number);
    app::WriteSetting(app::kSettingsSection, link::kComNoxKey, number);
    app::WriteSetting(app::kPortsSection, QStringLiteral("COM") + number, port.device);
    app::WriteSetting(app::kUpdateSection, kUpdatePortKey, number);
}

// The device chosen in the device list, as a user's pick: it is applied and both images are
// cleared.
void SelectDevice(int index) {
    devices::FillDeviceList();
    devices::SelectDevice(index);
    devices::Combo_device_Click();
}

// Loads the named files into the images as the open commands do; false when a file was
// refused (the reader has said where and why).
bool LoadImages(const Options& o) {
    SharedState& s = st();
    s.CodeFileName = o.hexFile;
    s.DataFileName = o.eepFile;
    if (!o.hexFile.isEmpty()) {
        image::ClearFlashImage();
        if (!image::ReadCodeHex()) return false;
        image::WriteFlashDump();
    }
    if (!o.eepFile.isEmpty()) {
        image::ClearEepromImage();
        if (!image::ReadDataHex()) return false;
        image::WriteEepromDump();
    }
    return true;
}

// What must hold before the command may reach the board; why it does not, or empty.
QString PrepareCommand(const Options& o, const devices::DeviceEntry& entry, TerminalViews& views) {
    const QString name = devices::ListText(entry);
    switch (o.command) {
        case Command::Program:
        case Command::Verify: {
            const QString& stopped =
                o.command == Command::Program ? ops::kProgrammingStopped : ops::kVerifyStopped;
            if (!LoadImages(o) || !ops::ImagesFitDevice(stopped)) return views.message.takeResult();
            return {};
        }
        case Command::FusesRead:
            if (!entry.panel.read)
                return name + QStringLiteral(
                                  " has no lock/fuse read: the board cannot read its "
                                  "lock and fuse bits back");
            return {};
        case Command::Calibration:
            if (!entry.calibration) return name + QStringLiteral(" has no calibration byte");
            return {};
        case Command::FusesWrite:
            return PickFuseChoices(o, entry, views.device);
        case Command::Detect:
        case Command::Read:
        case Command::Erase:
        case Command::FirmwareUpdate:
        case Command::Devices:
            return {};
    }
    return {};
}

BoardFacts FactsOfRun(const TerminalViews& views) {
    const SharedState& s = st();
    BoardFacts facts;
    facts.connected = s.StatusMessage == link::kProgrammerOk;
    facts.identified = !s.FirmwareIdText.isEmpty();
    if (s.Com) facts.portError = s.Com->errorText();
    facts.chipRejected = s.SignatureMismatch && !s.FailureMessage.isEmpty();
    facts.failed = s.ErrorStatus != app::kStatusOk || s.SignatureMismatch;
    facts.differences = views.verify.reportShown();
    facts.interrupted = s.CancelRequested;
    return facts;
}

// The memories read, saved as the save command saves the pair; false after a failure the
// writer has reported.
bool SaveRead(const QString& out, Report& report) {
    SharedState& s = st();
    s.CodeSaveFileName = out;
    s.DataSaveFileName = ui::DataFileNameFor(out);
    if (!image::WriteCodeHex() || !image::WriteDataHex()) return false;
    report.files = QStringList{s.CodeSaveFileName, s.DataSaveFileName};
    return true;
}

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
    if (shown.isEmpty() || shown == kUnreadSignature) return;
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
            report.differences =
                ParseVerifyReport(views.verify.reportShown() ? views.verify.report() : QString());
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

ExitCode RunOnChip(const Options& o, const devices::DeviceEntry& entry, Report& report,
                   Terminal& terminal, TerminalViews& views) {
    Clock& clock = *st().clock;
    const double start = clock.now();
    RunBoardCommand(o.command);
    report.elapsedSeconds = clock.now() - start;

    const BoardFacts facts = FactsOfRun(views);
    report.exitCode = JudgeBoardRun(facts);
    if (o.command == Command::Read && report.exitCode == ExitCode::Success &&
        !SaveRead(o.outFile, report)) {
        report.exitCode = ExitCode::Failed;
        report.verdict = views.prompts.boxes().value(views.prompts.boxes().size() - 1);
    } else {
        report.verdict = VerdictOf(o.command, report.exitCode, views);
    }
    const SharedState& s = st();
    report.firmwareVersion = s.FirmwareVersion;
    report.firmwareId = s.FirmwareIdText;
    report.messages = views.message.results();
    AddSignature(report, views);
    AddCommandData(report, entry, views);
    // Differences are the verify's verdict, not a failure of the run.
    const bool onlyDiffers = facts.differences && !facts.failed && !facts.interrupted;
    if (report.exitCode != ExitCode::Success && !onlyDiffers)
        report.error = ErrorOf(report, facts, views);
    terminal.flush();
    PrintReport(report, terminal);
    return report.exitCode;
}

ExitCode RunUpdate(const Options& o, Report& report, Terminal& terminal, TerminalViews& views) {
    Clock& clock = *st().clock;
    const double start = clock.now();
    const UpdateFacts facts = RunFirmwareUpdate(o.hexFile, views);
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

ExitCode Run(const Options& o, Terminal& terminal, TerminalViews& views) {
    if (o.command == Command::Devices) return ListDevices(terminal);
    Report report;
    report.command = o.command;
    // Read while the settings are still the user's own: COMn stands for what they say.
    const PortChoice port = ChoosePort(o.port);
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
    PrepareState(o, folder, port);
    report.traceFile = app::TraceFilePath();
    terminal.note(QStringLiteral("%1 (COM%2), trace log %3")
                      .arg(port.device)
                      .arg(port.number)
                      .arg(report.traceFile));
    if (!entry) return RunUpdate(o, report, terminal, views);

    SelectDevice(devices::CatalogueIndex(*entry));
    if (const QString refused = PrepareCommand(o, *entry, views); !refused.isEmpty()) {
        // What the program said on the way (the reset-pin warning, say) comes first.
        terminal.flush();
        return Refuse(report, terminal, ExitCode::Usage, refused);
    }
    return RunOnChip(o, *entry, report, terminal, views);
}

}  // namespace cli
