#pragma once

#include <QStringList>
#include <optional>

#include "common/outcome.h"

// The outcomes whose message sends the user to a control of the window (a button, the menu bar),
// said as mireth-cli says them: what happened, and the command that does on a terminal what the
// control does in the window.
namespace cli {

// The lines that stand for `outcome`'s message, or nothing when the message is right as it is.
// `port` and `device` as the command line gave them, for the command to run next.
std::optional<QStringList> WindowFreeLines(const common::Outcome& outcome, const QString& port,
                                           const QString& device);

}  // namespace cli
