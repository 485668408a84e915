#pragma once

#include "views/window_places.h"

namespace ui {

class WindowRegistry;

// WindowPlaces over the program's windows.
class WindowPlacesWidgets final : public views::WindowPlaces {
public:
    explicit WindowPlacesWidgets(WindowRegistry& windows) : windows_(windows) {}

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
    WindowRegistry& windows_;
};

}  // namespace ui
