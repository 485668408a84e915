#include "cli/run_setup.h"

#include <QFile>
#include <QFileInfo>

#include "actions/file_commands.h"
#include "cli/fuse_choices.h"
#include "cli/options.h"
#include "cli/port_choice.h"
#include "cli/run_folder.h"
#include "cli/terminal_views.h"
#include "common/settings.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "image/dumps.h"
#include "image/elf_reader.h"
#include "image/hex_reader.h"
#include "link/main_port.h"
#include "ops/image_fit.h"
#include "ops/program_device.h"
#include "ops/verify_device.h"
#include "update/update_commands.h"
#include "update/update_file.h"
#include "update/update_texts.h"

namespace cli {

namespace {

bool FolderWritable(const QString& file) {
    const QFileInfo folder(QFileInfo(file).absolutePath());
    return folder.isDir() && folder.isWritable();
}

// Loads the named files into the images as the open commands do; FileRefused when a file was
// refused (the reader has said where and why). A data file named here must be there. An ELF
// code file without a data file named brings the EEPROM itself.
app::Outcome LoadImages(ui::Core& core, const Options& o) {
    core.images.CodeFileName = o.hexFile;
    core.images.DataFileName =
        o.eepFile.isEmpty() && image::IsElfFile(o.hexFile) ? o.hexFile : o.eepFile;
    if (!o.hexFile.isEmpty() && !ui::LoadCodeFile(core)) return core.images.LoadRefusal;
    if (o.eepFile.isEmpty()) return {};
    if (!ui::ReadDataFile(core)) return core.images.LoadRefusal;
    image::WriteEepromDump(core);
    return {};
}

// A file the reader refused, or images beyond the chip: the report already shown.
std::optional<Refusal> RefusedFile(const app::Outcome& outcome) {
    if (outcome) return std::nullopt;
    return Refusal{outcome.message, outcome};
}

std::optional<Refusal> Refused(const QString& why) {
    if (why.isEmpty()) return std::nullopt;
    return Refusal{why, {}};
}

}  // namespace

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
void PrepareState(ui::Core& core, const Options& o, const RunFolder& folder,
                  const PortChoice& port) {
    app::Services& services = core.services;
    services.ProgramFolder = folder.path();
    services.SettingsFile = folder.settingsFile();
    QFile::remove(services.SettingsFile);
    services.TraceFile = o.traceFile;
    // Each run's trace log starts empty, as the program's does at its start.
    app::DeleteTraceLog(core);
    const QString number = QString::number(port.number);
    app::WriteSetting(core, app::kSettingsSection, link::kComNoxKey, number);
    app::WriteSetting(core, app::kPortsSection, QStringLiteral("COM") + number, port.device);
    app::WriteSetting(core, app::kUpdateSection, update::kComKey, number);
}

// The device chosen in the device list, as a user's pick: it is applied and both images are
// cleared.
void SelectChosenDevice(ui::Core& core, int index) {
    devices::FillDeviceList(core);
    devices::SelectDevice(core, index);
    devices::Combo_device_Click(core);
}

std::optional<Refusal> PrepareCommand(ui::Core& core, const Options& o,
                                      const devices::DeviceEntry& entry, TerminalViews& views) {
    const QString name = devices::ListText(entry);
    switch (o.command) {
        case Command::Program:
        case Command::Verify: {
            const QString stopped = o.command == Command::Program ? ops::ProgrammingStoppedText()
                                                                  : ops::VerifyStoppedText();
            if (app::Outcome loaded = LoadImages(core, o); !loaded) return RefusedFile(loaded);
            return RefusedFile(ops::ImagesFitDevice(core, stopped));
        }
        case Command::FusesRead:
            if (!entry.panel.read)
                return Refused(name + QStringLiteral(
                                          " has no lock/fuse read: the board cannot read its "
                                          "lock and fuse bits back"));
            return std::nullopt;
        case Command::Calibration:
            if (!entry.calibration)
                return Refused(name + QStringLiteral(" has no calibration byte"));
            return std::nullopt;
        case Command::FusesWrite:
            return Refused(PickFuseChoices(core, o, entry, views.device));
        case Command::Detect:
        case Command::Read:
        case Command::Erase:
        case Command::FirmwareUpdate:
        case Command::Devices:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace cli
