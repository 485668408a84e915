#include "support/fake_window_places.h"

#include <gtest/gtest.h>

#include <utility>

using views::PlacedWindow;

namespace {
const char* NameOf(PlacedWindow window) {
    switch (window) {
        case PlacedWindow::Main:
            return "main window";
        case PlacedWindow::ProgramDump:
            return "program-memory window";
        case PlacedWindow::EepromDump:
            return "EEPROM window";
        case PlacedWindow::DeviceIndex:
            break;
    }
    return "device index window";
}
}  // namespace

FakeWindowPlaces::Window& FakeWindowPlaces::arrange(PlacedWindow window,
                                                    const views::TwipsRect& place) {
    Window& w = windows[window];
    w.open = true;
    w.visible = true;
    w.place = place;
    return w;
}

bool FakeWindowPlaces::isVisible(PlacedWindow window) const {
    const auto it = windows.find(window);
    return it != windows.end() && it->second.open && it->second.visible;
}

const FakeWindowPlaces::Window* FakeWindowPlaces::openWindow(PlacedWindow window,
                                                             const char* call) const {
    const auto it = windows.find(window);
    if (it != windows.end() && it->second.open) return &it->second;
    ADD_FAILURE() << call << " on the " << NameOf(window) << ", which is not open";
    return nullptr;
}

FakeWindowPlaces::Window* FakeWindowPlaces::openWindow(PlacedWindow window, const char* call) {
    return const_cast<Window*>(std::as_const(*this).openWindow(window, call));
}

// A window that was closed comes back new: hidden, nowhere, in its normal state.
void FakeWindowPlaces::open(PlacedWindow window) {
    Window& w = windows[window];
    if (w.open) return;
    w = Window{};
    w.open = true;
}

bool FakeWindowPlaces::isOpen(PlacedWindow window) const {
    const auto it = windows.find(window);
    return it != windows.end() && it->second.open;
}

void FakeWindowPlaces::show(PlacedWindow window) {
    open(window);
    windows[window].visible = true;
}

views::TwipsRect FakeWindowPlaces::place(PlacedWindow window) const {
    return isOpen(window) ? windows.at(window).place : views::TwipsRect{};
}

void FakeWindowPlaces::setPlace(PlacedWindow window, const views::TwipsRect& place) {
    if (Window* w = openWindow(window, "setPlace")) w->place = place;
}

views::WindowState FakeWindowPlaces::state(PlacedWindow window) const {
    const Window* w = openWindow(window, "state");
    return w ? w->state : views::WindowState::Normal;
}

void FakeWindowPlaces::restore(PlacedWindow window) {
    if (Window* w = openWindow(window, "restore")) w->state = views::WindowState::Normal;
}

void FakeWindowPlaces::bringForward(PlacedWindow window) {
    Window* w = openWindow(window, "bringForward");
    if (!w) return;
    w->visible = true;
    w->state = views::WindowState::Normal;
    front = window;
}

void FakeWindowPlaces::setMainCaption(const QString& caption) {
    if (openWindow(PlacedWindow::Main, "setMainCaption")) mainCaption = caption;
}

void FakeWindowPlaces::closeAll() {
    for (auto& [window, w] : windows) {
        w.open = false;
        w.visible = false;
    }
}
