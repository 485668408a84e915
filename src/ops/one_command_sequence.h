#pragma once

// Each member runs one board command in a programming-mode bracket of its own: "A", and only
// when that succeeded "P", the command, "L". A command that fails leaves ErrorStatus at
// kStatusFailed, so every later member of the same run sends only "A".
namespace ops {

void WriteFuseFSequence();       // FuseByte with "f"
void WriteFuseUSequence();       // FuseByte with "u"
void WriteFuseHighSequence();    // FuseByte with the write-fuse-high instruction
void WriteLockSequence();        // LockByte with "l"
void WriteLockTiny26Sequence();  // LockByte with the write-lock instruction
void ReadFuseSequence();         // "r" into FuseByte
void ReadFuseHighSequence();     // the read-fuse-high instruction into FuseByte
void ReadCalibrationSequence();  // "o" into CalibrationBytes
void ReadLockSequence();         // "F" into LockByte
void ReadLockAndFuseSequence();  // "F" into LockFuseByte

}  // namespace ops
