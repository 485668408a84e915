#pragma once

#include <optional>

#include "actions/core.h"
#include "common/outcome.h"

// Watching the socket of a production run.
namespace cli {

// The signature of what sits in the socket, read as the device check reads it ("A", "P", the
// settling pause, "s", "L") but without showing or tracing it: the caller traces a change, not
// every poll. Nothing when a command failed (its failure is traced); the board is then out of
// programming mode as far as it answered.
std::optional<common::SignatureFacts> PollSocket(actions::Core& core);

// Whether two readings are the same bytes.
bool SameReading(const common::SignatureFacts& a, const common::SignatureFacts& b);

// The reading in status panel 2 and the trace log, as the device check shows it ("1E:91:01").
void TraceReading(actions::Core& core, const common::SignatureFacts& reading);

}  // namespace cli
