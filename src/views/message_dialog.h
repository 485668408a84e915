#pragma once

#include <QString>

namespace views {

// How the message dialog arranges itself around its text.
enum class MessageLayout {
    // A note while a device operation goes on: no button but 中止, which asks the operation to
    // stop; the progress bar keeps its visibility.
    Progress,
    Result,  // a result or failure: the OK button, which takes the keyboard focus; no bar
};

// The message and progress dialog: a note or a result, its OK or 中止 button, the progress bar.
// It is modeless and stays open until its OK button or close(). Every call but close() and
// withdrawCancel() first opens a closed dialog: placed afresh beside the main window, shown, no
// button.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;

    // Arranges `layout`, puts `text` in it and shows the dialog (an open one stays where it is).
    virtual void show(MessageLayout layout, const QString& text) = 0;
    // The text alone; the button and the bar stay as they are. CR LF separates lines.
    virtual void setText(const QString& text) = 0;
    // Turns the dialog into a result: its OK button shows, 中止 goes; text and bar stay as they
    // are.
    virtual void showOk() = 0;
    // Takes 中止 away (the operation has ended, or its stop has been asked for); a closed dialog
    // stays closed.
    virtual void withdrawCancel() = 0;
    // Gives the keyboard focus to the OK button, so Enter or Space closes the dialog.
    virtual void focusOk() = 0;
    // The progress bar's range and position; `value` lies within the range.
    virtual void setProgress(int minimum, int value, int maximum) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    // Destroys the dialog; nothing happens when it is closed.
    virtual void close() = 0;
};

}  // namespace views
