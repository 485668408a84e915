#pragma once

#include <string>

#include "program/exchange_script.h"

namespace bench {

// The minimal QSerialPort client: QSerialPort's own write and flush, and replies awaited in the
// event loop (passes that sleep until readyRead or a precise deadline timer), as a Qt program
// without Mireth's code would do it. False in the counts, with the step on stderr, when a step
// failed.
ReplayCounts ReplayWithQSerialPort(const std::string& pty, const Script& script);

}  // namespace bench
