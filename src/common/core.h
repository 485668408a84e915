#pragma once

#include <functional>

#include "common/running_operation.h"
#include "common/services.h"
#include "common/status_report.h"

namespace common {

// The core as far as the shared basics see it. Each layer above extends it with the owners of
// its own state; the composition builds the whole set once.
struct Core {
    Core() = default;
    // Never copied or moved: it owns the ports, and the views and windows keep it by reference.
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    Services services;
    RunningOperation operation;
    StatusReport report;
};

// Runs `work` as the one operation of its time; does nothing when another operation runs.
// Returns whether `work` ran.
bool RunExclusive(RunningOperation& operation, const std::function<void()>& work);

}  // namespace common
