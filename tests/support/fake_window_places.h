#pragma once

#include "views/window_places.h"

// WindowPlaces as plain data.
class FakeWindowPlaces final : public views::WindowPlaces {
public:
};
