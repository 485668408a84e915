#pragma once

#include <QString>

namespace views {

// The main window's status panels, numbered from the left.
enum class Panel {
    Message = 1,  // the latest trace or progress message
    Signature,    // the chip's signature bytes
    Firmware,     // the programmer's identification text
    Port,         // "COM" and the port number
    Elapsed,      // the last operation's time
};

// The main window's status bar: one line of text per panel.
class StatusBar {
public:
    virtual ~StatusBar() = default;

    // CR LF shows as a blank: a panel holds one line.
    virtual void setPanel(Panel panel, const QString& text) = 0;
    // The text as last given (or the panel's caption before that).
    virtual QString panelText(Panel panel) const = 0;
};

}  // namespace views
