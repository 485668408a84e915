#include "ui/frm_windows_places.h"

#include <QWidget>

#include "ui/window_registry.h"

using views::PlacedWindow;

namespace {

QString WindowName(PlacedWindow window) {
    switch (window) {
        case PlacedWindow::ProgramDump:
            return QStringLiteral("frmProgram");
        case PlacedWindow::EepromDump:
            return QStringLiteral("frmEEprom");
        case PlacedWindow::DeviceIndex:
            return QStringLiteral("frmIndex");
        case PlacedWindow::Main:
            break;
    }
    return kMainWindow;
}

// Every window the program may have open; the main window goes last.
constexpr const char* kAllWindows[] = {"frmIndex",  "frmAbout",      "frmCom",
                                       "frmMsg",    "frmVerify",     "frmProgram",
                                       "frmEEprom", "Dialog_Update", "frmMain"};

}  // namespace

void WindowPlacesWidgets::open(PlacedWindow window) { windows_.load(WindowName(window)); }

bool WindowPlacesWidgets::isOpen(PlacedWindow window) const {
    return windows_.isLoaded(WindowName(window));
}

void WindowPlacesWidgets::show(PlacedWindow window) { windows_.show(WindowName(window)); }

views::TwipsRect WindowPlacesWidgets::place(PlacedWindow window) const {
    return windows_.geometry(WindowName(window));
}

void WindowPlacesWidgets::setPlace(PlacedWindow window, const views::TwipsRect& place) {
    windows_.setGeometry(WindowName(window), place);
}

views::WindowState WindowPlacesWidgets::state(PlacedWindow window) const {
    return windows_.windowState(WindowName(window));
}

void WindowPlacesWidgets::restore(PlacedWindow window) { windows_.restore(WindowName(window)); }

void WindowPlacesWidgets::bringForward(PlacedWindow window) {
    windows_.bringForward(WindowName(window));
}

void WindowPlacesWidgets::setMainCaption(const QString& caption) {
    if (QWidget* main = windows_.window(kMainWindow)) main->setWindowTitle(caption);
}

void WindowPlacesWidgets::closeAll() {
    for (const char* window : kAllWindows) windows_.unload(QString::fromLatin1(window));
}
