#pragma once

#include <QString>

#include "link/core.h"

namespace cli {

struct PortChoice {
    int number = 0;  // the COM number the program works with
    QString device;  // what the port opens: a device path (COMn on Windows)
    QString error;   // why the text names no port to use
    bool givenAsNumber = false;  // the text was COMn
};

// The port `text` names: COM1 to COM20, resolved through the user's settings as Mireth does, or
// a device path, which gets the COM number the settings give it (COM1 when none does). A path
// to something that is not a serial device is refused; one that does not exist is left for the
// open to report.
PortChoice ChoosePort(mireth::link::Core& core, const QString& text);

// The name of the port's folder: the device, resolved through links, as one file name
// ("/dev/pts/3" gives "pts-3").
QString PortFolderName(const QString& device);

}  // namespace cli
