#pragma once

#include <QString>
#include <optional>

#include "common/outcome.h"
#include "update/core.h"

// The event handlers of the firmware update dialog Dialog_Update, and the Help menu command that
// shows it.
namespace update {

// The setting of the update section that holds the dialog's port number.
inline const QString kComKey = QStringLiteral("Com");

// Shows Dialog_Update modally; ignored while a device operation runs, which owns the port.
void ShowUpdateDialog(Core& core);

void Dialog_Update_Load(Core& core);
// A pick from the port or speed list: the list's text is remembered.
void RememberUpdatePort(common::Core& core);
void RememberUpdateSpeed(common::Core& core);
// The file dialog for the update file; the choice is shown and remembered.
void ChooseUpdateFile(Core& core);
// The version read and the update, each as the one operation of its time: the outcome, or
// nothing while another operation runs.
std::optional<common::Outcome> ReadLoaderVersion(Core& core);
std::optional<common::Outcome> UpdateFirmware(Core& core);
// The close box (and Escape): closes the dialog like OKButton, ignored while the board is busy.
void Dialog_Update_CloseRequest(Core& core);
// Closes MSComm100 and gives the line back to the main window's port.
void Dialog_Update_Unload(Core& core);

}  // namespace update
