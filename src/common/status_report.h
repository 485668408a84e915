#pragma once

#include <QString>

namespace common {

// What the status line and the message dialog last said.
struct StatusReport {
    QString StatusMessage;
    QString FailureMessage;
    // Status panel 1 shows no text: the core last put an empty one there (it starts with its
    // caption).
    bool MessagePanelEmpty = false;
    // Why the trace log could not be written, said once in status panel 1; empty while it can.
    QString TraceWriteError;
};

}  // namespace common
