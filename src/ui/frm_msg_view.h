#pragma once

#include "views/message_dialog.h"

class QtScreen;

// MessageDialog over the program's windows.
class MessageDialogWidgets final : public views::MessageDialog {
public:
    explicit MessageDialogWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
