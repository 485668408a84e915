#pragma once

#include <QString>

#include "views/message_dialog.h"

// The routines that report through the message and progress dialog.
namespace app {

using views::MessageLayout;

// Shows `text` in the dialog in `layout`, yields once so it paints, and traces `text`.
void ShowMessage(MessageLayout layout, const QString& text);
// Traces `text` in status panel 1, then shows it as the dialog's result with its OK button.
void ShowResult(const QString& text);
void CloseMessage();
// Turns the dialog into the communication-error notice; nothing is traced.
void ShowCommError();
// Yields to the event loop until `seconds` have passed.
void Pause(double seconds);
void YieldOnce();

// Any button of the dialog closes it.
void frmMsg_Button_Click();

}  // namespace app
