#pragma once

#include "ops/core.h"

// Each member runs one board command in a programming-mode bracket of its own: "A", and only
// when that succeeded "P", the command, "L". A command that fails leaves ErrorStatus at
// kStatusFailed, so every later member of the same run sends only "A".
namespace ops {

void WriteFuseFSequence(Core& core);       // FuseByte with "f"
void WriteFuseUSequence(Core& core);       // FuseByte with "u"
void WriteFuseHighSequence(Core& core);    // FuseByte with the write-fuse-high instruction
void WriteLockSequence(Core& core);        // LockByte with "l"
void WriteLockTiny26Sequence(Core& core);  // LockByte with the write-lock instruction
void ReadFuseSequence(Core& core);         // "r" into FuseByte
void ReadFuseHighSequence(Core& core);     // the read-fuse-high instruction into FuseByte
void ReadCalibrationSequence(Core& core);  // "o" into CalibrationBytes
void ReadLockSequence(Core& core);         // "F" into LockByte
void ReadLockAndFuseSequence(Core& core);  // "F" into LockFuseByte

}  // namespace ops
