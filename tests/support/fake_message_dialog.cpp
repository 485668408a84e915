#include "support/fake_message_dialog.h"

#include <gtest/gtest.h>

using views::MessageLayout;

void FakeMessageDialog::openIfClosed() {
    if (open) return;
    open = true;
    ++openings;
}

void FakeMessageDialog::show(MessageLayout layout, const QString& newText) {
    openIfClosed();
    const bool result = layout == MessageLayout::Result;
    okShown = result;
    cancelShown = !result;
    if (result) bar.visible = false;
    text = newText;
    // A hidden button loses the focus; the result layout gives it back.
    okFocused = result;
    shown.emplace_back(layout, newText);
}

void FakeMessageDialog::setText(const QString& newText) {
    openIfClosed();
    text = newText;
}

void FakeMessageDialog::showOk() {
    openIfClosed();
    okShown = true;
    cancelShown = false;
}

void FakeMessageDialog::withdrawCancel() { cancelShown = false; }

void FakeMessageDialog::focusOk() {
    openIfClosed();
    if (!okShown) ADD_FAILURE() << "focus given to the hidden OK button";
    okFocused = okShown;
}

void FakeMessageDialog::setProgress(int minimum, int value, int maximum) {
    openIfClosed();
    if (minimum > maximum || value < minimum || value > maximum)
        ADD_FAILURE() << "progress " << value << " outside " << minimum << ".." << maximum;
    bar.minimum = minimum;
    bar.value = value;
    bar.maximum = maximum;
}

void FakeMessageDialog::setProgressVisible(bool visible) {
    openIfClosed();
    bar.visible = visible;
}

void FakeMessageDialog::close() {
    // The window is destroyed: the next use starts from a new one.
    open = false;
    text.clear();
    okShown = false;
    okFocused = false;
    cancelShown = false;
    bar = Bar{};
}
