#pragma once

#include <QRect>

#include "views/twips_rect.h"

// Twips (1/1440 inch) to pixels and back, through the primary screen's logical DPI. Every window
// places its controls and itself through these.
namespace ui::twips {

int toPixelsX(double twips);
int toPixelsY(double twips);
double fromPixelsX(int pixels);
double fromPixelsY(int pixels);
QRect toPixels(double left, double top, double width, double height);
QRect toPixels(const views::TwipsRect& rect);
views::TwipsRect fromPixels(const QRect& rect);

}  // namespace ui::twips
