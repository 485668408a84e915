#pragma once

#include "views/port_dialog.h"

class QtScreen;

// PortDialog over the program's windows.
class PortDialogWidgets final : public views::PortDialog {
public:
    explicit PortDialogWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
