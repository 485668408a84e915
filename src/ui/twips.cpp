#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui::twips {

namespace {
constexpr double kTwipsPerInch = 1440.0;

double dpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
}  // namespace

int toPixelsX(double t) { return static_cast<int>(std::lround(t * dpiX() / kTwipsPerInch)); }
int toPixelsY(double t) { return static_cast<int>(std::lround(t * dpiY() / kTwipsPerInch)); }
double fromPixelsX(int p) { return p * kTwipsPerInch / dpiX(); }
double fromPixelsY(int p) { return p * kTwipsPerInch / dpiY(); }

QRect toPixels(double left, double top, double width, double height) {
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

QRect toPixels(const views::TwipsRect& r) { return toPixels(r.left, r.top, r.width, r.height); }

views::TwipsRect fromPixels(const QRect& r) {
    return {fromPixelsX(r.x()), fromPixelsY(r.y()), fromPixelsX(r.width()),
            fromPixelsY(r.height())};
}

}  // namespace ui::twips
