#pragma once

namespace views {

// A window's place in twips (1/1440 inch): a top-level window's on the screen with its frame, a
// child window's inside the main window's work area.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipsRect&) const = default;
};

}  // namespace views
