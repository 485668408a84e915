#pragma once

#include "cli/terminal_message_dialog.h"
#include "cli/terminal_prompts.h"
#include "cli/terminal_status_bar.h"
#include "cli/terminal_update_dialog.h"
#include "cli/unseen_views.h"
#include "views/unseen_device_panel.h"
#include "views/views.h"

namespace cli {

class Terminal;

// The views mireth-cli offers the core. The windows that only the window commands open (the port
// dialog, the window places, the buffer editor, the About box) have none: the CLI runs no such
// command.
struct TerminalViews {
    explicit TerminalViews(Terminal& terminal)
        : message(terminal), prompts(terminal), update(terminal) {}

    views::Views bundle() {
        views::Views v;
        v.message = &message;
        v.status = &status;
        v.device = &device;
        v.dumps = &dumps;
        v.verify = &verify;
        v.update = &update;
        v.prompts = &prompts;
        v.index = &index;
        return v;
    }

    TerminalMessageDialog message;
    TerminalStatusBar status;
    views::UnseenDevicePanel device;
    UnseenDumpViews dumps;
    UnseenVerifyView verify;
    TerminalPrompts prompts;
    TerminalUpdateDialog update;
    UnseenDeviceIndex index;
};

}  // namespace cli
