#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "common/core.h"
#include "common/outcome.h"

// Ending a device operation at the user's request (中止): a word or byte loop stops before its
// next word or byte, its phase leaves programming mode as after a failure, and the result says
// what was left undone.
namespace ops {

// Where the user stopped the operation.
enum class StoppedStep {
    ProgramFlash,
    ProgramEeprom,
    VerifyFlash,
    VerifyEeprom,
    ReadFlash,
    ReadEeprom,
    Erase,               // before the chip-erase command
    LockFuseRead,        // before one of the reads
    LockFuseWriteNone,   // before the first write
    LockFuseWritePartly  // after at least one write; the last step
};

// Where the user stopped an operation: the step, and for a word or byte loop the first word or
// byte it left out.
struct StopPoint {
    StoppedStep step;
    std::int32_t address = 0;
};

// Where a loop stopped at the user's request; empty when the user did not stop it. Every loop
// hands it back as its return value, and the caller ends the operation with ReportCancelled once
// the board has left programming mode.
using UserStop = std::optional<StopPoint>;

// Asked before every word or byte of a loop, before every lock or fuse command and before the
// chip erase: the stop at `step` and `address` when the user has asked for one, otherwise empty.
UserStop StopBefore(const common::RunningOperation& operation, StoppedStep step,
                    std::int32_t address = 0);

// Lines joined by CR LF: that the user stopped, in which step, from which address on (word and
// byte loops; `address` is ignored elsewhere) nothing was done, and, for a program, that the chip
// must be programmed again before use.
QString CancelledText(StoppedStep step, std::int32_t address = 0);

// Ends the operation as a failure does: ErrorStatus failed, and the text as the result (status
// panel 1, trace log, the dialog with OK). The outcome is Stopped, with the phase and, for a
// word or byte loop, the first address left undone.
common::Outcome ReportCancelled(common::Core& core, const StopPoint& stop);

}  // namespace ops
