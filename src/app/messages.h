#pragma once

#include <QString>

// The message and progress dialog frmMsg and the routines that report through it.
namespace app {

inline const QString kMessageWindow = QStringLiteral("frmMsg");

// "frmMsg.<name>", after opening the dialog when it is closed: touching any control of a closed
// dialog brings it up, placed anew, its buttons hidden.
QString MsgControl(const QString& name);

// Mode 0: progress notice without buttons; mode 1: result with one OK button.
void ShowMessage(int mode, const QString& text);
// Traces `text` in status panel 1, then shows it as the dialog's result with its OK button.
void ShowResult(const QString& text);
void CloseMessage();
void ShowCommError();
// Yields to the event loop until `seconds` have passed.
void Pause(double seconds);
void YieldOnce();

// Any button of the dialog closes it.
void frmMsg_Button_Click();

}  // namespace app
