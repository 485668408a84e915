#pragma once

#include <QStringList>

#include "views/message_dialog.h"

namespace cli {

class Terminal;

// The message and progress dialog on a terminal. A progress note is printed when it appears; a
// result (a text with the OK button) is held until another text replaces it, so that the one
// the run ends with is printed once, by the report, as the result or as the failure.
class TerminalMessageDialog final : public views::MessageDialog {
public:
    explicit TerminalMessageDialog(Terminal& terminal) : terminal_(terminal) {}


    void show(views::MessageLayout layout, const QString& text) override;
    void setText(const QString& text) override;
    void showOk() override;
    void focusOk() override {}
    void setProgress(int minimum, int value, int maximum) override;
    void setProgressVisible(bool visible) override;
    void close() override;
    // Ctrl+C is the terminal's 中止: there is no button to take away.
    void withdrawCancel() override {}

private:
    void holdResult(const QString& text);

    Terminal& terminal_;
    QString text_;
    int ticket_ = 0;  // the terminal's ticket for the text this dialog holds there
    bool heldIsResult_ = false;
    bool okShown_ = false;  // the dialog shows its OK button: its text is a result
    int minimum_ = 0;
    int value_ = 0;
    int maximum_ = 100;
};

}  // namespace cli
