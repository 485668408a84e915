#pragma once

#include "views/window_places.h"

class QtScreen;

// WindowPlaces over the program's windows.
class WindowPlacesWidgets final : public views::WindowPlaces {
public:
    explicit WindowPlacesWidgets(QtScreen& screen) : screen_(screen) {}

private:
    [[maybe_unused]] QtScreen& screen_;
};
