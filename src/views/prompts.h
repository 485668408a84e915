#pragma once

#include <QString>

namespace views {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogSetup {
    bool save = false;             // a save dialog (else open)
    QString title;
    QString filter;                // Qt filter text: "HEX files (*.hex *.rom);;All files (*)"
    QString folder;                // initial folder
    QString fileName;              // initial file name
    bool confirmOverwrite = false; // save dialog asks before replacing a file
};

// Modal questions and choices: message boxes, file dialogs, opening a document.
class Prompts {
public:
    virtual ~Prompts() = default;

    // Returns when the user has answered.
    virtual MessageAnswer messageBox(MessageIcon icon, MessageButtons buttons,
                                     const QString& caption, const QString& text) = 0;
    // The chosen path, or empty when the user cancelled.
    virtual QString chooseFile(const FileDialogSetup& setup) = 0;
    // Opens a document or a web address with the desktop's default handler.
    virtual bool openExternal(const QString& urlOrPath) = 0;
};

}  // namespace views
