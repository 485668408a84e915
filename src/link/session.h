#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "link/serial_port.h"

namespace mireth::link {

// Makes a new, closed port.
using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

// The link to the programmer board: the main window's port, the device code the board is told to
// select, and what went over the line last.
struct Session {
    PortFactory makePort;
    std::unique_ptr<SerialPort> Com;
    std::uint8_t DeviceCode = 0;
    QByteArray ReplyBuffer;
    QByteArray SendBytes;
    double ReplyWaitStart = 0;
    double FirmwareVersion = 0;
    QString FirmwareIdText;
    // The trace text of the first command that failed since the connection started.
    QString FirstCommandFailure;
};

}  // namespace mireth::link
