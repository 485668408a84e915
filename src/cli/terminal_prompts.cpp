#include "cli/terminal_prompts.h"

#include "cli/terminal.h"

namespace cli {

views::MessageAnswer TerminalPrompts::messageBox(views::MessageIcon, views::MessageButtons buttons,
                                                 const QString&, const QString& text) {
    terminal_.note(text);
    const bool yesNo =
        buttons == views::MessageButtons::YesNo || buttons == views::MessageButtons::YesNoCancel;
    return yesNo ? views::MessageAnswer::Yes : views::MessageAnswer::Ok;
}

QString TerminalPrompts::chooseFile(const views::FileDialogSetup&) {
    QString path;
    path.swap(fileAnswer_);
    return path;
}

}  // namespace cli
