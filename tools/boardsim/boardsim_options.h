#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "boardsim/board.h"

namespace boardsim {

// What the boardsim command line asks for.
struct Options {
    QString link;                        // symbolic link to make to the terminal
    std::optional<std::uint8_t> device;  // the chip in the socket; none: the selected device's
    bool emptySocket = false;
    bool locked = false;
    QString loadFolder;
    QString saveFolder;
    QString socketFolder;  // chips seated and taken out while the board runs
    QString transcript;
    QString firmwareOut;
    int baud = 0;
    QByteArray idText;
    Faults faults;
};

// Parses the arguments (the program name first). Returns false with a message in `error`; exits
// the process itself for --help.
bool ParseOptions(const QStringList& arguments, Options& options, QString& error);

}  // namespace boardsim
