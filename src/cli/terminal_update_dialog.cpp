#include "cli/terminal_update_dialog.h"

#include "cli/terminal.h"

namespace cli {

void TerminalUpdateDialog::close() {
    open_ = false;
    terminal_.progress(minimum_, minimum_, maximum_, false);
}

void TerminalUpdateDialog::showStatus(const QString& text) {
    // The transfer clears the line before it starts; an empty line says nothing.
    if (text.isEmpty()) return;
    ticket_ = terminal_.hold(text);
    terminal_.phase(text);
}

// The run's report gives the failure report, from the update's outcome.
void TerminalUpdateDialog::showFailure(const QString&) {
    terminal_.progress(minimum_, minimum_, maximum_, false);
}

void TerminalUpdateDialog::showProgress(int minimum, int maximum, int value) {
    minimum_ = minimum;
    maximum_ = maximum;
    terminal_.progress(minimum, value, maximum, true);
}

void TerminalUpdateDialog::setProgressValue(int value) {
    if (value >= minimum_ && value <= maximum_) terminal_.progress(minimum_, value, maximum_, true);
}

}  // namespace cli
