#pragma once

#include "devices/core.h"

// Each member runs one board command in a programming-mode bracket of its own: "A", and only
// when that succeeded "P", the command, "L". A command that fails leaves ErrorStatus at
// kStatusFailed, so every later member of the same run sends only "A".
namespace ops {

enum class OneCommand {
    WriteFuseF,       // FuseByte with "f"
    WriteFuseU,       // FuseByte with "u"
    WriteFuseHigh,    // FuseByte with the write-fuse-high instruction
    WriteLock,        // LockByte with "l"
    WriteLockTiny26,  // LockByte with the write-lock instruction
    ReadFuse,         // "r" into FuseByte
    ReadFuseHigh,     // the read-fuse-high instruction into FuseByte
    ReadCalibration,  // "o" into CalibrationBytes
    ReadLock,         // "F" into LockByte
    ReadLockAndFuse,  // "F" into LockFuseByte
};

void RunOneCommandSequence(devices::Core& core, OneCommand command);

}  // namespace ops
