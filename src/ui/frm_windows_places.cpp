#include "ui/frm_windows_places.h"

#include <QWidget>

#include "ui/window_registry.h"

namespace ui {

using views::PlacedWindow;

namespace {

WindowId Placed(PlacedWindow window) {
    switch (window) {
        case PlacedWindow::ProgramDump:
            return WindowId::frmProgram;
        case PlacedWindow::EepromDump:
            return WindowId::frmEEprom;
        case PlacedWindow::DeviceIndex:
            return WindowId::frmIndex;
        case PlacedWindow::Main:
            break;
    }
    return WindowId::frmMain;
}

// Every window the program may have open; the main window goes last.
constexpr WindowId kAllWindows[] = {
    WindowId::frmIndex,  WindowId::frmAbout,      WindowId::frmCom,
    WindowId::frmMsg,    WindowId::frmVerify,     WindowId::frmProgram,
    WindowId::frmEEprom, WindowId::Dialog_Update, WindowId::frmMain};

}  // namespace

void WindowPlacesWidgets::open(PlacedWindow window) { windows_.load(Placed(window)); }

bool WindowPlacesWidgets::isOpen(PlacedWindow window) const {
    return windows_.isLoaded(Placed(window));
}

void WindowPlacesWidgets::show(PlacedWindow window) { windows_.show(Placed(window)); }

views::TwipsRect WindowPlacesWidgets::place(PlacedWindow window) const {
    return windows_.geometry(Placed(window));
}

void WindowPlacesWidgets::setPlace(PlacedWindow window, const views::TwipsRect& place) {
    windows_.setGeometry(Placed(window), place);
}

views::WindowState WindowPlacesWidgets::state(PlacedWindow window) const {
    return windows_.windowState(Placed(window));
}

void WindowPlacesWidgets::restore(PlacedWindow window) { windows_.restore(Placed(window)); }

void WindowPlacesWidgets::bringForward(PlacedWindow window) {
    windows_.bringForward(Placed(window));
}

void WindowPlacesWidgets::setMainCaption(const QString& caption) {
    if (QWidget* main = windows_.window(WindowId::frmMain)) main->setWindowTitle(caption);
}

void WindowPlacesWidgets::closeAll() {
    for (const WindowId window : kAllWindows) windows_.unload(window);
}

}  // namespace ui
