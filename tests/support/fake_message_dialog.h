#pragma once

#include <utility>
#include <vector>

#include "views/message_dialog.h"

// MessageDialog as plain data. Every call but close() opens a closed dialog, as the window does.
// A call that makes no sense in the dialog's state fails the test: the focus given to a hidden
// OK button, a bar position outside the bar's range.
class FakeMessageDialog final : public views::MessageDialog {
public:
    struct Bar {
        int minimum = 0;
        int value = 0;
        int maximum = 100;
        bool visible = true;  // a new dialog's bar shows until a layout or the progress hides it
    };

    bool open = false;
    int openings = 0;  // how often a closed dialog was opened
    QString text;
    bool okShown = false;
    bool okFocused = false;
    bool cancelShown = false;  // 中止
    Bar bar;
    std::vector<std::pair<views::MessageLayout, QString>> shown;  // show() calls, in order

    // The text of the open dialog; empty when it is closed.
    QString shownText() const { return open ? text : QString(); }

    void show(views::MessageLayout layout, const QString& text) override;
    void setText(const QString& text) override;
    void showOk() override;
    void withdrawCancel() override;
    void focusOk() override;
    void setProgress(int minimum, int value, int maximum) override;
    void setProgressVisible(bool visible) override;
    void close() override;

private:
    void openIfClosed();
};
