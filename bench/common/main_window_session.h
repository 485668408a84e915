#pragma once

// Mireth as a user has it before clicking Program: the real main window under the offscreen
// platform, COM1 on a pseudo-terminal, a device selected and an example's code and data files
// loaded. Shared by the benchmarks that click Program.

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "actions/core.h"
#include "link/serial_port.h"
#include "ui/qt_views.h"
#include "ui/window_registry.h"

namespace common {
class Clock;
}
class QPushButton;

namespace bench {

struct SessionSetup {
    QString pty;         // the board's pseudo-terminal, COM1
    QString deviceName;  // the device list entry, e.g. "AT90S8515"
    QString codeFile;    // .hex
    QString dataFile;    // .eep
    common::Clock* clock = nullptr;
    // A new, closed port on the session's core.
    std::function<std::unique_ptr<mireth::link::SerialPort>(mireth::link::Core& core)> makePort;
};

class MainWindowSession {
public:
    explicit MainWindowSession(const SessionSetup& setup);
    ~MainWindowSession();
    MainWindowSession(const MainWindowSession&) = delete;
    MainWindowSession& operator=(const MainWindowSession&) = delete;

    // False (with the reason printed) when the device or the example files were not found.
    bool ready() const { return program_ != nullptr; }
    // Clicks Program, which verifies as well; true when it ended with the good verdict in status
    // panel 1, otherwise prints what panel 1 says.
    bool programAndVerify();
    // Clicks the message dialog's OK, as the user does before the next command.
    void acknowledge();

private:
    QTemporaryDir dir_;
    actions::Core core_;
    ui::WindowRegistry windows_;
    ui::QtViews views_;
    QPushButton* program_ = nullptr;
};

}  // namespace bench
