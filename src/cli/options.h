#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "cli/command.h"
#include "cli/production_serial.h"
#include "views/device_panel.h"

namespace cli {

// An item of one lock/fuse list, chosen by its text as the list shows it.
struct FieldChoice {
    views::PanelList list;
    QString text;
};

// One run of mireth-cli as the command line asks for it. File names are absolute.
struct Options {
    Command command = Command::Devices;
    QString port;
    QString device;
    QString hexFile;
    QString eepFile;
    QString outFile;
    QString traceFile;
    bool json = false;
    bool quiet = false;
    bool verbose = false;  // the trace log's lines also on stderr
    // fuses write
    std::vector<FieldChoice> fieldChoices;
    std::optional<std::uint8_t> fuseByte;
    std::optional<std::uint8_t> fuseHighByte;
    std::optional<std::uint8_t> lockByte;
    bool allowResetDisable = false;
    // erase
    bool force = false;
    // program
    bool watch = false;
    bool writeFusesFromFile = false;
    bool allowEmpty = false;
    // production
    std::optional<SerialField> serial;
    QString counterFile;
    QString logFile;
    std::optional<int> count;  // good chips to stop after; none: until stopped
};

}  // namespace cli
