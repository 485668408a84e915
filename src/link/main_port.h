#pragma once

#include <QString>

#include "link/core.h"

// The main window's port to the programmer board (the session's Com), as the connection
// start and the port dialog share it.
namespace mireth::link {

// The setting that holds the chosen port number; 0 or absent: none chosen yet.
inline const QString kComNoxKey = QStringLiteral("ComNox");
inline const QString kMainLineSettings = QStringLiteral("57600,n,8,1");

// The port, made on first use; null when the program has no way to make one.
SerialPort* MainPort(Session& session);
// Closes the port when there is one and it is open; makes none.
void CloseMainPort(Session& session);
// Traces why `port` did not open: "COMn を開けませんでした : " and the system's reason.
void TraceOpenFailure(common::Core& core, const SerialPort& port);

}  // namespace mireth::link
