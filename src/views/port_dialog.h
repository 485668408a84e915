#pragma once

#include <QString>
#include <QStringList>

#include "views/twips_rect.h"

namespace views {

// The COM port selection dialog: the user picks a port number and, where a number stands for a
// device the user names, that device.
class PortDialog {
public:
    virtual ~PortDialog() = default;

    // Creates the dialog, hidden.
    virtual void open() = 0;
    virtual bool isOpen() const = 0;
    // Shows the open dialog modally; returns when it has closed.
    virtual void showModal() = 0;
    virtual void hide() = 0;
    virtual void close() = 0;
    // Where the dialog stands on the screen, frame included; its size is its own.
    virtual TwipsRect place() const = 0;
    virtual void setPlace(const TwipsRect& place) = 0;

    // The port numbers offered, in order: the chosen index is the number, 0 meaning none.
    virtual void setPortChoices(const QStringList& names) = 0;
    virtual void setChosenPort(int number) = 0;
    // -1 while nothing is chosen.
    virtual int chosenPort() const = 0;

    // The device the chosen number stands for: one of the entries offered, or a path typed in.
    virtual void setDeviceChoices(const QStringList& entries) = 0;
    virtual void setChosenDevice(const QString& entry) = 0;
    virtual QString chosenDevice() const = 0;
    virtual void setDeviceChoiceEnabled(bool enabled) = 0;
};

}  // namespace views
