#pragma once

#include <QFont>

// Fixed-size controls whose text may need more room than the system's font gives it: the font
// shrinks in half-point steps, down to 6 points at the smallest.
namespace ui {

// `font` made smaller step by step until `fits(font)` holds or the smallest size is reached.
template <typename Fits>
QFont ShrunkFont(QFont font, const Fits& fits) {
    constexpr double kSmallestPoints = 6;
    constexpr double kStepPoints = 0.5;
    for (double points = font.pointSizeF(); points > kSmallestPoints && !fits(font);
         points -= kStepPoints)
        font.setPointSizeF(points - kStepPoints);
    return font;
}

}  // namespace ui
