#pragma once

#include "views/status_bar.h"

class QtScreen;

// StatusBar over the program's windows.
class StatusBarWidgets final : public views::StatusBar {
public:
    explicit StatusBarWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
