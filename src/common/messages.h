#pragma once

#include <QString>

#include "common/core.h"
#include "views/message_dialog.h"

// The routines that report through the message and progress dialog.
namespace common {

class Clock;

using views::MessageLayout;

// Shows `text` in `dialog` in `layout`, yields once so it paints, and traces `text`.
void ShowMessage(Core& core, views::MessageDialog& dialog, MessageLayout layout,
                 const QString& text);
// Traces `text` in status panel 1, then shows it as the dialog's result with its OK button.
void ShowResult(Core& core, views::MessageDialog& dialog, const QString& text);
// Turns the dialog into the communication-error notice; nothing is traced.
void ShowCommError(views::MessageDialog& dialog);
// Yields to the event loop until `seconds` have passed.
void Pause(Clock& clock, double seconds);
void YieldOnce(Clock& clock);

}  // namespace common
