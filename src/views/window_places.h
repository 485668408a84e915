#pragma once

#include <QString>

#include "views/twips_rect.h"

namespace views {

// The windows whose places the program keeps from one run to the next.
enum class PlacedWindow { Main, ProgramDump, EepromDump, DeviceIndex };

enum class WindowState { Normal, Minimized, Maximized };

// Where the program's windows stand on screen, and their states.
class WindowPlaces {
public:
    virtual ~WindowPlaces() = default;

    // Creates the window, hidden, unless it is open already.
    virtual void open(PlacedWindow window) = 0;
    virtual bool isOpen(PlacedWindow window) const = 0;
    // Shows the window without waiting, creating it first when it is not open.
    virtual void show(PlacedWindow window) = 0;
    // A window that is not open stands nowhere: its place is all zero.
    virtual TwipsRect place(PlacedWindow window) const = 0;
    virtual void setPlace(PlacedWindow window, const TwipsRect& place) = 0;
    virtual WindowState state(PlacedWindow window) const = 0;
    // A minimised window back at its normal size.
    virtual void restore(PlacedWindow window) = 0;
    // The open window in front of the others, back from minimised, with the keyboard focus.
    virtual void bringForward(PlacedWindow window) = 0;
    virtual void setMainCaption(const QString& caption) = 0;
    // Every window of the program closes, the main window last.
    virtual void closeAll() = 0;
};

}  // namespace views
