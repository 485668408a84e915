#pragma once

#include <array>
#include <cstdint>

#include "link/core.h"
#include "views/message_dialog.h"

// The board's commands, one procedure each. Every command sets `status` to kStatusFailed on
// failure and never back to kStatusOk, and writes its output parameters only when the reply
// arrived in time.
namespace mireth::link {

// Mode, device selection, address, erase, program memory and EEPROM.
void AvrExtend(Core& core, std::int16_t& status);
// A refusal or silence is also shown in `dialog`, with its OK button.
void SelectDevice(Core& core, views::MessageDialog& dialog, std::uint8_t code,
                  std::int16_t& status);
void EnterProgrammingMode(Core& core, std::int16_t& status);
void LeaveProgrammingMode(Core& core, std::int16_t& status);
// The same three with no reply traced (failures still are): for watching the socket, where only
// a change is worth a trace line.
void AvrExtendQuietly(Core& core, std::int16_t& status);
void EnterProgrammingModeQuietly(Core& core, std::int16_t& status);
void LeaveProgrammingModeQuietly(Core& core, std::int16_t& status);
void SelectAddress(Core& core, std::int32_t address, std::int16_t& status);
void ChipErase(Core& core, std::int16_t& status);
void ReadProgramWord(Core& core, std::uint8_t& high, std::uint8_t& low, std::int16_t& status);
void WriteProgramWord(Core& core, std::uint8_t high, std::uint8_t low, std::int16_t& status);
void WriteProgramWordTiny26(Core& core, std::uint8_t high, std::uint8_t low, std::int16_t& status);
void ReadDataByte(Core& core, std::uint8_t& value, std::int16_t& status);
void WriteDataByte(Core& core, std::uint8_t value, std::int16_t& status);

// Fuse, lock and calibration bytes.
void WriteFuseBitsF(Core& core, std::uint8_t value, std::int16_t& status);
void WriteFuseBitsU(Core& core, std::uint8_t value, std::int16_t& status);
void WriteFuseHighBits(Core& core, std::uint8_t value, std::int16_t& status);
void WriteLockBits(Core& core, std::uint8_t value, std::int16_t& status);
void WriteLockBitsTiny26(Core& core, std::uint8_t value, std::int16_t& status);
void ReadLockFuseBits(Core& core, std::uint8_t& value, std::int16_t& status);
void ReadFuseBits(Core& core, std::uint8_t& value, std::int16_t& status);
void ReadFuseHighBits(Core& core, std::uint8_t& value, std::int16_t& status);
// The calibration bytes the program keeps: indexes 0..8.
inline constexpr int kCalibrationByteCount = 9;
using CalibrationArray = std::array<std::uint8_t, kCalibrationByteCount>;
// Copies every reply byte, in order, from index 0; bytes beyond the array are dropped.
void ReadCalibrationBytes(Core& core, CalibrationArray& bytes, std::int16_t& status);

}  // namespace mireth::link
