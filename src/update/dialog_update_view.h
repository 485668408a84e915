/*
 * Implements the update dialog interface over a screen held by reference, which must outlive this
 * object.
 */
#pragma once

#include "views/update_dialog.h"

class QtScreen;

// UpdateDialog over the program's windows.
class UpdateDialogWidgets final : public views::UpdateDialog {
public:
    explicit UpdateDialogWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
