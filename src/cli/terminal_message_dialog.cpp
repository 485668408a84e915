#include "cli/terminal_message_dialog.h"

#include "cli/terminal.h"

namespace cli {

void TerminalMessageDialog::show(views::MessageLayout layout, const QString& text) {
    if (layout == views::MessageLayout::Result) {
        okShown_ = true;
        holdResult(text);
        return;
    }
    okShown_ = false;
    text_ = text;
    // What the dialog showed before comes first.
    terminal_.flush();
    terminal_.note(text);
    terminal_.phase(text);
}

void TerminalMessageDialog::setText(const QString& text) {
    if (okShown_) {
        holdResult(text);
        return;
    }
    // A text put into the label alone may yet become a result with the OK button.
    text_ = text;
    ticket_ = terminal_.hold(text);
    heldIsResult_ = false;
}

void TerminalMessageDialog::showOk() {
    if (okShown_) return;
    okShown_ = true;
    if (!terminal_.holds(ticket_)) {
        holdResult(text_);
        return;
    }
    // The text put into the label is the result.
    heldIsResult_ = true;
}

void TerminalMessageDialog::setProgress(int minimum, int value, int maximum) {
    minimum_ = minimum;
    value_ = value;
    maximum_ = maximum;
}

void TerminalMessageDialog::setProgressVisible(bool visible) {
    terminal_.progress(minimum_, value_, maximum_, visible);
}

void TerminalMessageDialog::close() {
    okShown_ = false;
    terminal_.progress(minimum_, value_, maximum_, false);
    // A result stays the latest one the user was shown; a note has done its work.
    if (terminal_.holds(ticket_) && !heldIsResult_) terminal_.flush();
}

void TerminalMessageDialog::holdResult(const QString& text) {
    text_ = text;
    ticket_ = terminal_.hold(text);
    heldIsResult_ = true;
}

}  // namespace cli
