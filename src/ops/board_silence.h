#pragma once

#include "common/running_operation.h"
#include "link/session.h"

namespace common {
class Clock;
}

namespace ops {

// Every command of the word and byte loops ("a", "c", "C", "W", "D", "R", "d") waits at most
// this long for the board.
inline constexpr int kTransferTimeLimit = 5;

// Asked after a command of a word or byte loop: true when that command failed without any
// reply (its wait ran out, the port went away, or the main window is closing), false after a
// good or a wrong reply. A board that has gone silent would cost every remaining word its full
// time limit, so the loops end on it at once; a wrong reply lets them go on.
bool BoardFellSilent(const common::RunningOperation& operation,
                     const mireth::link::Session& session, const common::Clock& clock);

}  // namespace ops
