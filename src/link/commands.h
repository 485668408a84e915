#pragma once

#include <array>
#include <cstdint>

#include "link/link_namespace.h"

// The board's commands, one procedure each. Every command sets `status` to kStatusFailed on
// failure and never back to kStatusOk, and writes its output parameters only when the reply
// arrived in time.
namespace mireth::link {

// Mode, device selection, address, erase, program memory and EEPROM.
void AvrExtend(std::int16_t& status);
void SelectDevice(std::uint8_t code, std::int16_t& status);
void EnterProgrammingMode(std::int16_t& status);
void LeaveProgrammingMode(std::int16_t& status);
void SelectAddress(std::int32_t address, std::int16_t& status);
void ChipErase(std::int16_t& status);
void ReadProgramWord(std::uint8_t& high, std::uint8_t& low, std::int16_t& status);
void WriteProgramWord(std::uint8_t high, std::uint8_t low, std::int16_t& status);
void WriteProgramWordTiny26(std::uint8_t high, std::uint8_t low, std::int16_t& status);
void ReadDataByte(std::uint8_t& value, std::int16_t& status);
void WriteDataByte(std::uint8_t value, std::int16_t& status);

// Fuse, lock and calibration bytes.
void WriteFuseBitsF(std::uint8_t value, std::int16_t& status);
void WriteFuseBitsU(std::uint8_t value, std::int16_t& status);
void WriteFuseHighBits(std::uint8_t value, std::int16_t& status);
void WriteLockBits(std::uint8_t value, std::int16_t& status);
void WriteLockBitsTiny26(std::uint8_t value, std::int16_t& status);
void ReadLockFuseBits(std::uint8_t& value, std::int16_t& status);
void ReadFuseBits(std::uint8_t& value, std::int16_t& status);
void ReadFuseHighBits(std::uint8_t& value, std::int16_t& status);
// Copies every reply byte, in order, from index 0; bytes beyond the array are dropped.
void ReadCalibrationBytes(std::array<std::uint8_t, 9>& bytes, std::int16_t& status);

}  // namespace mireth::link
