#pragma once

#include <QString>

#include "common/core.h"
#include "views/message_dialog.h"

// The routines that report through the message and progress dialog.
namespace common {

using views::MessageLayout;

// Shows `text` in the dialog in `layout`, yields once so it paints, and traces `text`.
void ShowMessage(Core& core, MessageLayout layout, const QString& text);
// Traces `text` in status panel 1, then shows it as the dialog's result with its OK button.
void ShowResult(Core& core, const QString& text);
void CloseMessage(Core& core);
// Turns the dialog into the communication-error notice; nothing is traced.
void ShowCommError(Core& core);
// Yields to the event loop until `seconds` have passed.
void Pause(Core& core, double seconds);
void YieldOnce(Core& core);

}  // namespace common
