#pragma once

#include <memory>

#include "link/core.h"
#include "link/serial_port.h"
#include "update/update_dialog_state.h"

namespace update {

// The core as far as the firmware update sees it: the link, whose port it takes over, and the
// dialog's own state and port. The link is a virtual base: the device operations build on it too,
// and the whole core joins both.
struct Core : virtual mireth::link::Core {
    // What the firmware update dialog holds while it is open.
    UpdateDialogState updateDialog;
    std::unique_ptr<mireth::link::SerialPort> MSComm100;  // the update dialog's port
};

// Closes both ports and lets them go, at the end of a run: while the views and the board they
// report to are still there.
inline void ClosePorts(Core& core) {
    core.session.Com.reset();
    core.MSComm100.reset();
}

}  // namespace update
