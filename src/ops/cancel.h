#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "ops/core.h"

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
    LockFuseWritePartly  // after at least one write
};

// The first word or byte a loop left out at the user's request; empty when the user did not stop
// it.
using UserStop = std::optional<std::int32_t>;

// Lines joined by CR LF: that the user stopped, in which step, from which address on (word and
// byte loops; `address` is ignored elsewhere) nothing was done, and, for a program, that the chip
// must be programmed again before use.
QString CancelledText(StoppedStep step, std::int32_t address = 0);

// Ends the operation as a failure does: ErrorStatus failed, and the text as the result (status
// panel 1, trace log, the dialog with OK).
void ReportCancelled(Core& core, StoppedStep step, std::int32_t address = 0);

// The user's request has stopped a step, which then failed or said so: the caller does not go on
// with its next step.
bool StoppedByUser(const Core& core);

}  // namespace ops
