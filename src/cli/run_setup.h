#pragma once

#include <QString>
#include <optional>

#include "actions/core.h"
#include "common/outcome.h"

namespace devices {
struct DeviceEntry;
}

// Getting a run of mireth-cli ready, with everything that can be refused refused before the board
// hears anything.
namespace cli {

struct Options;
struct PortChoice;
class RunFolder;

// Why the files the command names cannot be used (a folder that cannot be written, an update file
// the loader would refuse); empty when they can.
QString CheckFiles(const Options& options);
// The run's program folder, settings and trace log: the port is COM `port.number` and stands for
// the chosen device, for the main window's port and the update dialog's alike. Why the settings
// could not be written (the file and the system's reason), or empty.
QString PrepareState(actions::Core& core, const Options& options, const RunFolder& folder,
                     const PortChoice& port);
// The device chosen in the device list, as a user's pick: it is applied, both images cleared.
void SelectChosenDevice(actions::Core& core, int index);
// The warning for a named HEX file that has no end record, so may have been cut short; empty
// when every named HEX file ended properly.
QString UnendedFile(const image::Images& images, const Options& options);

// Why a command may not reach the board: the text, and the file's outcome behind it (Ok when
// the command line itself is refused).
struct Refusal {
    QString why;
    common::Outcome outcome;
};
// What must hold before the command may reach the board (the files loaded and fitting the chip,
// the lock/fuse choices picked); why it does not, or nothing.
std::optional<Refusal> PrepareCommand(actions::Core& core, const Options& options,
                                      const devices::DeviceEntry& entry);

}  // namespace cli
