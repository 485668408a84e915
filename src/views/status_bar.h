#pragma once

namespace views {

// The main window's status bar panels.
class StatusBar {
public:
    virtual ~StatusBar() = default;
};

}  // namespace views
