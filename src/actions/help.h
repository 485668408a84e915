#pragma once

#include <QString>

#include "actions/core.h"

// The help command (the user manual beside the program) and the About box frmAbout.
namespace actions {

inline const QString kHelpFileName = QStringLiteral("readme_mireth6.pdf");

// Creates the About box without showing it and fills its labels from the version information.
void SetAboutInfo(Core& core);
// Start-up: the About box shows the support address until it is first closed.
void ShowSupportLine(Core& core);

// Help menu.
void mnuHelpSub_Click(Core& core);
void mnuHelpAbout_Click(Core& core);

// frmAbout.
void frmAbout_Load(Core& core);
void Command1_Click(Core& core);
void cmdOK_Click(Core& core);

}  // namespace actions
