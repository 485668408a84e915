#pragma once

#include <optional>

#include "views/message_dialog.h"

namespace common {
class Clock;
}

namespace ui {

class WindowRegistry;
class frmMsg;

// MessageDialog over the window frmMsg.
class MessageDialogWidgets final : public views::MessageDialog {
public:
    // A long operation moves the progress bar a word at a time, and every step that shows costs
    // the bar a repaint, far more than the word's exchange with the board: the bar moves at most
    // this often, except by a large part of its range.
    static constexpr double kBarMoveIntervalSeconds = 0.1;

    MessageDialogWidgets(WindowRegistry& windows, const common::Clock& clock)
        : windows_(windows), clock_(clock) {}

    void show(views::MessageLayout layout, const QString& text) override;
    void setText(const QString& text) override;
    void showOk() override;
    void withdrawCancel() override;
    void focusOk() override;
    void setProgress(int minimum, int value, int maximum) override;
    void setProgressVisible(bool visible) override;
    void close() override;

private:
    // The open dialog, opened and placed first when it is closed.
    frmMsg& dialog();
    // Whether the progress bar took a value no longer than the move interval ago.
    bool barMovedLately() const;

    WindowRegistry& windows_;
    const common::Clock& clock_;
    // When the progress bar last took a value.
    std::optional<double> barMovedAt_;
};

}  // namespace ui
