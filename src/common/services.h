#pragma once

#include <QString>
#include <functional>

#include "views/views.h"

namespace common {

class Clock;

// What the composition hands the core: the views of the front end, the clock and the files the
// program keeps.
struct Services {
    views::Views views;
    Clock* clock = nullptr;
    QString ProgramFolder;  // ends in one path separator
    QString SettingsFile;   // empty: the per-user default location
    QString TraceFile;      // empty: "_debug_avr.txt" in the program folder
    // Given: also hears each trace log line (without its CR LF) as it is written.
    std::function<void(const QString&)> traceEcho;
};

}  // namespace common
