#pragma once

#include "update/core.h"

namespace common {
class Clock;
}

// The update dialog's own serial port MSComm100, and how it takes the line over from the main
// window's port Com.
namespace update {

// Releases the main window's port: discards what it holds, lets it settle, closes it, and notes
// in `dialog` that it did.
void COM_PortOff(mireth::link::Session& session, UpdateDialogState& dialog, common::Clock& clock);
// Prepares MSComm100 from the dialog's port and speed lists without opening it. False when no
// port number is set (the user has been told).
bool Com_Initialize(Core& core);
// Opens MSComm100; false when it cannot be opened.
bool OpenUpdatePort(Core& core);
// MSComm100, created on first use.
mireth::link::SerialPort& UpdatePort(Core& core);

enum class WaitOutcome { Arrived, TimedOut, PortFault };
// Notes the time, then waits in the event loop until at least `minimumBytes` are waiting on
// `port` (MSComm100) or more than `limitSeconds` have passed.
WaitOutcome WaitForBytes(mireth::link::SerialPort& port, const common::RunningOperation& operation,
                         const common::Clock& clock, int minimumBytes, double limitSeconds);

}  // namespace update
