#pragma once

#include <QString>

namespace views {

// How the message dialog arranges itself around its text.
enum class MessageLayout {
    Progress,  // a note while work goes on: no button; the progress bar keeps its visibility
    Result,    // a result or failure: the OK button, which takes the keyboard focus; no bar
};

// The message and progress dialog: a note or a result, its OK button, the progress bar. It is
// modeless and stays open until its OK button or close(). Every call but close() first opens a
// closed dialog: placed afresh beside the main window, shown, no button.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;

    // Arranges `layout`, puts `text` in it and shows the dialog (an open one stays where it is).
    virtual void show(MessageLayout layout, const QString& text) = 0;
    // The text alone; the button and the bar stay as they are. CR LF separates lines.
    virtual void setText(const QString& text) = 0;
    // Turns the dialog into a result: its OK button shows; text and bar stay as they are.
    virtual void showOk() = 0;
    // Gives the keyboard focus to the OK button, so Enter or Space closes the dialog.
    virtual void focusOk() = 0;
    // The progress bar's range and position; `value` lies within the range.
    virtual void setProgress(int minimum, int value, int maximum) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    // Destroys the dialog; nothing happens when it is closed.
    virtual void close() = 0;
};

}  // namespace views
