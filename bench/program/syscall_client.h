#pragma once

#include <string>

#include "program/exchange_script.h"

namespace bench {

// The bare client: open, tcsetattr, tcflush, write, poll and read on the descriptor, nanosleep
// for sleeps and pauses; no Qt. False in the counts, with the step on stderr, when a step
// failed.
ReplayCounts ReplayWithSystemCalls(const std::string& pty, const Script& script);

}  // namespace bench
