#pragma once

#include <memory>

#include "link/serial_port.h"
#include "ops/core.h"
#include "update/update_dialog_state.h"

namespace update {

// The core as far as the firmware update sees it.
struct Core : ops::Core {
    // What the firmware update dialog holds while it is open.
    UpdateDialogState updateDialog;
    std::unique_ptr<SerialPort> MSComm100;  // the update dialog's port
};

}  // namespace update
