#pragma once

#include "views/prompts.h"

class QtScreen;

// Prompts over the program's windows.
class PromptsWidgets final : public views::Prompts {
public:
    explicit PromptsWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
