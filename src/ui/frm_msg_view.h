#pragma once

#include "views/message_dialog.h"

class WindowRegistry;
class frmMsg;

// MessageDialog over the window frmMsg.
class MessageDialogWidgets final : public views::MessageDialog {
public:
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
};
