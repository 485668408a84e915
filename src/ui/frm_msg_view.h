#pragma once

#include <QElapsedTimer>

#include "views/message_dialog.h"

class WindowRegistry;
class frmMsg;

// MessageDialog over the window frmMsg.
class MessageDialogWidgets final : public views::MessageDialog {
public:
    // A long operation moves the progress bar a word at a time, and every step that shows costs
    // the bar a repaint, far more than the word's exchange with the board: the bar moves at most
    // this often, except by a large part of its range.
    static constexpr qint64 kBarMoveIntervalMs = 100;

    explicit MessageDialogWidgets(WindowRegistry& windows) : windows_(windows) {}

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

    WindowRegistry& windows_;
    // Since the progress bar last took a value.
    QElapsedTimer barMoved_;
};
