#include "cli/run_setup.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "actions/file_commands.h"
#include "cli/fuse_choices.h"
#include "cli/options.h"
#include "cli/port_choice.h"
#include "cli/run_folder.h"
#include "common/file_check.h"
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

using namespace mireth;

namespace cli {

namespace {

QString CannotWrite(const QString& option, const QString& path, const QString& problem) {
    return option + u' ' + path + QStringLiteral(": cannot write there (") + problem + u')';
}

// A run starts its trace log afresh, so the path must hold nothing but an earlier log.
QString TraceProblem(const QString& path) {
    if (QFileInfo::exists(path) && !common::IsSpecialFile(path) && !common::IsTraceLog(path))
        return QStringLiteral("--trace ") + path +
               QStringLiteral(": not a trace log of Mireth; it is left as it is");
    const QString problem = common::OutputFileProblem(path);
    return problem.isEmpty() ? QString() : CannotWrite(QStringLiteral("--trace"), path, problem);
}

// Both files of the pair a read saves, before the board is touched.
QString OutProblem(const QString& path) {
    for (const QString& file : {path, actions::DataFileNameFor(path)})
        if (const QString problem = common::OutputFileProblem(file); !problem.isEmpty())
            return CannotWrite(QStringLiteral("--out"), file, problem);
    return {};
}

// Loads the named files into the images as the open commands do; FileRefused when a file was
// refused (the reader has said where and why). A data file named here must be there. An ELF
// code file without a data file named brings the EEPROM itself.
common::Outcome LoadImages(actions::Core& core, const Options& o) {
    core.images.CodeFileName = o.hexFile;
    core.images.DataFileName =
        o.eepFile.isEmpty() && image::IsElfFile(o.hexFile) ? o.hexFile : o.eepFile;
    if (!o.hexFile.isEmpty())
        if (common::Outcome code = actions::LoadCodeFile(core); !code) return code;
    if (o.eepFile.isEmpty()) return {};
    if (common::Outcome data = actions::ReadDataFile(core); !data) return data;
    image::WriteEepromDump(core);
    return {};
}

// A file the reader refused, or images beyond the chip: the report already shown.
std::optional<Refusal> RefusedFile(const common::Outcome& outcome) {
    if (outcome) return std::nullopt;
    return Refusal{outcome.message, outcome};
}

std::optional<Refusal> Refused(const QString& why) {
    if (why.isEmpty()) return std::nullopt;
    return Refusal{why, {}};
}

// A code file that holds no data programs the chip as a bare erase: that is rarely meant.
// (production refuses such a file on its own terms.)
std::optional<Refusal> EmptyCodeFile(const image::Images& images, const Options& o) {
    if (o.command != Command::Program || o.allowEmpty || o.hexFile.isEmpty() ||
        image::IsElfFile(o.hexFile) || images.CodeFileHasData)
        return std::nullopt;
    return Refusal{QStringLiteral("--hex ") + o.hexFile +
                       QStringLiteral(": the file holds no data, so the chip would only be "
                                      "erased; give --allow-empty to do that"),
                   {}};
}

}  // namespace

QString UnendedFile(const image::Images& images, const Options& o) {
    const auto unended = [](const QString& file, bool ended) {
        return !file.isEmpty() && !image::IsElfFile(file) && !ended;
    };
    QString file;
    if (unended(o.hexFile, images.CodeFileEnded))
        file = o.hexFile;
    else if (unended(o.eepFile, images.DataFileEnded))
        file = o.eepFile;
    if (file.isEmpty()) return {};
    return file + QStringLiteral(": no end record (:00000001FF); the file may have been cut short");
}

// The files the command names, checked before anything else happens.
QString CheckFiles(const Options& o) {
    if (!o.traceFile.isEmpty())
        if (const QString problem = TraceProblem(o.traceFile); !problem.isEmpty()) return problem;
    if (!o.outFile.isEmpty())
        if (const QString problem = OutProblem(o.outFile); !problem.isEmpty()) return problem;
    if (o.command != Command::FirmwareUpdate) return {};
    std::vector<update::UpdateWord> words;
    const image::HexReadResult read = update::ReadUpdateFile(o.hexFile, words);
    return read.complete ? QString() : update::RefusalReportText(o.hexFile, read.line, read.reason);
}

// The run's program folder, settings and trace log: the port is COM `number` and stands for the
// chosen device, for the main window's port and the update dialog's alike.
QString PrepareState(actions::Core& core, const Options& o, const RunFolder& folder,
                     const PortChoice& port) {
    common::Services& services = core.services;
    services.ProgramFolder = folder.path();
    services.SettingsFile = folder.settingsFile();
    QFile::remove(services.SettingsFile);
    services.TraceFile = o.traceFile;
    // Each run's trace log starts empty, as the program's does at its start.
    common::DeleteTraceLog(core);
    const QString number = QString::number(port.number);
    const std::array<std::array<QString, 3>, 3> settings{{
        {common::kSettingsSection, link::kComNoxKey, number},
        {common::kPortsSection, QStringLiteral("COM") + number, port.device},
        {common::kUpdateSection, update::kComKey, number},
    }};
    // The first that cannot be written ends it: the board must not be opened without them.
    for (const auto& [section, key, value] : settings)
        if (const QString unsaved = common::WriteSetting(core, section, key, value);
            !unsaved.isEmpty())
            return unsaved;
    return {};
}

// The device chosen in the device list, as a user's pick: it is applied and both images are
// cleared.
void SelectChosenDevice(actions::Core& core, int index) {
    devices::FillDeviceList(*core.services.views.device);
    devices::SelectDevice(core.selection, *core.services.views.device, index);
    devices::ApplyChosenDevice(core);
}

std::optional<Refusal> PrepareCommand(actions::Core& core, const Options& o,
                                      const devices::DeviceEntry& entry) {
    const QString name = devices::ListText(entry);
    switch (o.command) {
        case Command::Program:
        case Command::Production:
        case Command::Verify: {
            const QString stopped = o.command == Command::Verify ? ops::VerifyStoppedText()
                                                                 : ops::ProgrammingStoppedText();
            if (common::Outcome loaded = LoadImages(core, o); !loaded) return RefusedFile(loaded);
            if (std::optional<Refusal> tooBig = RefusedFile(ops::ImagesFitDevice(core, stopped)))
                return tooBig;
            if (std::optional<Refusal> empty = EmptyCodeFile(core.images, o)) return empty;
            if (!o.writeFusesFromFile) return std::nullopt;
            // The file's values are in the panel now, as a read would have set them.
            if (!core.selection.FileValuesOffered)
                return Refused(QStringLiteral("--write-fuses-from-file: ") + o.hexFile +
                               QStringLiteral(" sets no lock or fuse value ") + name +
                               QStringLiteral(" has"));
            return Refused(ResetPinRefusal(entry, core.selection, o.allowResetDisable));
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
            return Refused(PickFuseChoices(core, o, entry));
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
