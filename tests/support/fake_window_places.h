#pragma once

#include <map>
#include <optional>

#include "views/window_places.h"

// WindowPlaces as plain data. A window is open once opened or shown, until closeAll or until the
// test closes it. Asking for the state of a window that is not open, or placing, restoring,
// bringing forward or naming one, fails the test.
class FakeWindowPlaces final : public views::WindowPlaces {
public:
    struct Window {
        bool open = false;
        bool visible = false;
        views::TwipsRect place;
        views::WindowState state = views::WindowState::Normal;
    };

    // A window as the test arranges it: open, shown, at the given place.
    Window& arrange(views::PlacedWindow window, const views::TwipsRect& place = {});
    bool isVisible(views::PlacedWindow window) const;

    std::map<views::PlacedWindow, Window> windows;
    QString mainCaption;
    std::optional<views::PlacedWindow> front;  // the window brought forward last

    void open(views::PlacedWindow window) override;
    bool isOpen(views::PlacedWindow window) const override;
    void show(views::PlacedWindow window) override;
    views::TwipsRect place(views::PlacedWindow window) const override;
    void setPlace(views::PlacedWindow window, const views::TwipsRect& place) override;
    views::WindowState state(views::PlacedWindow window) const override;
    void restore(views::PlacedWindow window) override;
    void bringForward(views::PlacedWindow window) override;
    void setMainCaption(const QString& caption) override;
    void closeAll() override;

private:
    // The open window, or nullptr after failing the test for `call`.
    const Window* openWindow(views::PlacedWindow window, const char* call) const;
    Window* openWindow(views::PlacedWindow window, const char* call);
};
