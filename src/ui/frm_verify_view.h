#pragma once

#include "views/verify_view.h"

class QtScreen;

// VerifyView over the program's windows.
class VerifyViewWidgets final : public views::VerifyView {
public:
    explicit VerifyViewWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
