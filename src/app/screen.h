#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "views/prompts.h"
#include "views/twips_rect.h"
#include "views/window_places.h"

// Everything the core shows or reads on screen, in the program's own vocabulary.
//
// Windows are named as the program names them ("frmMain", "frmCom", "frmProgram", ...). A control
// is named "window.control" ("frmCom.Combo_com", "frmMain.Combo_device"). The core addresses
// controls by these names only; the window classes give their widgets the same object names.
//
// A window that is not loaded has no controls: setting one of its controls does nothing and
// reading one gives an empty value. The core creates (loads) a window explicitly and runs the
// window's load handling itself.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

using views::FileDialogSetup;
using views::MessageAnswer;
using views::MessageButtons;
using views::MessageIcon;
using views::TwipsRect;
using views::WindowState;

class Screen {
public:
    virtual ~Screen() = default;

    // Windows.
    virtual bool isLoaded(const QString& window) const = 0;
    virtual void load(const QString& window) = 0;  // creates the instance, hidden
    virtual void show(const QString& window) = 0;  // modeless; loads first when needed
    // Modal; returns when the window has been closed.
    virtual void showModal(const QString& window) = 0;
    virtual void hide(const QString& window) = 0;
    virtual void unload(const QString& window) = 0;  // destroys the instance
    virtual bool isVisible(const QString& window) const = 0;
    virtual TwipsRect geometry(const QString& window) const = 0;
    virtual void setGeometry(const QString& window, const TwipsRect& rect) = 0;
    virtual WindowState windowState(const QString& window) const = 0;
    virtual void setWindowState(const QString& window, WindowState state) = 0;
    virtual void activate(const QString& window) = 0;

    // Controls. text() of a window name is its caption; of a list its current item.
    virtual void setText(const QString& control, const QString& text) = 0;
    virtual QString text(const QString& control) const = 0;
    virtual void setControlVisible(const QString& control, bool visible) = 0;
    virtual bool isControlVisible(const QString& control) const = 0;
    virtual void setEnabled(const QString& control, bool enabled) = 0;
    virtual bool isEnabled(const QString& control) const = 0;
    // Option buttons and check boxes.
    virtual void setChecked(const QString& control, bool checked) = 0;
    virtual bool isChecked(const QString& control) const = 0;
    virtual void setFocus(const QString& control) = 0;
    virtual QString focusedControl() const = 0;

    // Lists (drop-downs). Selecting by program does not run the list's change handler: the core
    // calls the handler itself where a programmatic selection must behave like a user pick.
    virtual void setItems(const QString& list, const QStringList& items) = 0;
    virtual QStringList items(const QString& list) const = 0;
    virtual void setCurrentIndex(const QString& list, int index) = 0;
    virtual int currentIndex(const QString& list) const = 0;

    // Progress bars.
    virtual void setRange(const QString& bar, int minimum, int maximum) = 0;
    virtual void setValue(const QString& bar, int value) = 0;
    virtual int value(const QString& bar) const = 0;
    virtual int maximum(const QString& bar) const = 0;

    // Colours of drawn shapes and of label text.
    virtual void setColor(const QString& control, Rgb color) = 0;
    virtual Rgb color(const QString& control) const = 0;
};
