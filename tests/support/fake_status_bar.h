#pragma once

#include "views/status_bar.h"

// StatusBar as plain data.
class FakeStatusBar final : public views::StatusBar {
public:
};
