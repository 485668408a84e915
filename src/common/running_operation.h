#pragma once

#include <cstdint>

#include "common/error_status.h"

namespace common {

// The operation in progress: its status, its start and the requests that end it early.
struct RunningOperation {
    std::int16_t ErrorStatus = kStatusOk;
    double OperationStartTime = 0;  // monotonic clock seconds
    // One operation at a time: set while a device operation or a firmware transfer runs.
    bool OperationRunning = false;
    // Set when the main window is closed during an operation: waits end as failures.
    bool ShutdownRequested = false;
    // Set when the user presses 中止 during a device operation: its word and byte loops end at the
    // next word or byte, through the same leave-programming-mode step as a failure.
    bool CancelRequested = false;
    bool VerifyOnly = false;
};

}  // namespace common
