#pragma once

#include "views/dump_views.h"

class QtScreen;

// DumpViews over the program's windows.
class DumpViewsWidgets final : public views::DumpViews {
public:
    explicit DumpViewsWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
