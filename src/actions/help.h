#pragma once

#include <QString>

// The help command (the user manual beside the program) and the About box frmAbout.
namespace ui {

inline const QString kHelpFileName = QStringLiteral("readme_mireth6.pdf");

// Creates the About box without showing it and fills its labels from the version information.
void SetAboutInfo();
// Start-up: the About box shows the support address until it is first closed.
void ShowSupportLine();

// Help menu.
void mnuHelpSub_Click();
void mnuHelpAbout_Click();

// frmAbout.
void frmAbout_Load();
void Command1_Click();
void cmdOK_Click();

}  // namespace ui
