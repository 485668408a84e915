#pragma once

namespace views {

// Where the program's windows stand on screen, and their states.
class WindowPlaces {
public:
    virtual ~WindowPlaces() = default;
};

}  // namespace views
