#pragma once

#include <QString>

#include "actions/core.h"
#include "common/outcome.h"

namespace cli {

class InterruptWatch;
struct TerminalViews;

// The firmware update dialog's commands in the order its instructions give them: read the
// board's version, choose the file, update; then the dialog closes. Nothing but the version
// query goes to a board that does not answer it. The outcome carries the version the board gave;
// Stopped when Ctrl+C came before anything but the version query was sent.
common::Outcome RunFirmwareUpdate(actions::Core& core, const QString& file, TerminalViews& views,
                                  const InterruptWatch& interrupt);

}  // namespace cli
