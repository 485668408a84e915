#pragma once

#include <QString>
#include <QStringList>

#include "views/prompts.h"

namespace cli {

class Terminal;

// Message boxes and file dialogs, answered without asking: a box's text is printed as a note and
// the box is answered with its first button (OK, or Yes), as a user who reads and goes on
// would; a file dialog returns the file the command line named, once, and is cancelled after
// that. Nothing is opened on the desktop.
class TerminalPrompts final : public views::Prompts {
public:
    explicit TerminalPrompts(Terminal& terminal) : terminal_(terminal) {}

    // The file the next file dialog returns.
    void answerFileDialog(const QString& path) { fileAnswer_ = path; }

    views::MessageAnswer messageBox(views::MessageIcon icon, views::MessageButtons buttons,
                                    const QString& caption, const QString& text) override;
    QString chooseFile(const views::FileDialogSetup& setup) override;
    bool openExternal(const QString&) override { return false; }

private:
    Terminal& terminal_;
    QString fileAnswer_;
};

}  // namespace cli
