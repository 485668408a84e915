#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

namespace boardsim {

// Where a chip keeps its two lock bits (LB1, LB2) in the byte the lock-write instruction carries.
enum class LockLayout {
    Bits1And2,  // AT90S and ATtiny12/15: LB1 in bit 1, LB2 in bit 2
    Bits0And1,  // ATtiny26: LB1 in bit 0, LB2 in bit 1
};

// What the lock read "F" returns.
enum class LockRead {
    LockByte,     // the lock byte as written
    LockAndFuse,  // AT90S2323/2343/4434/8535: LB1 in bit 7, LB2 in bit 6, the fuse bit in bit 0
};

// One AVR type the board can hold in its socket, keyed by the board's device code.
struct ChipKind {
    std::uint8_t code;
    const char* name;
    int flashWords;
    int eepromBytes;
    std::uint8_t sizeByte;
    std::uint8_t partByte;
    char fuseWrite;  // the board letter that reaches this chip's fuse byte: 'f', 'u', or 0 for none
    char lockWrite;  // 'l', or ';' for the lock instruction passed through
    LockLayout lockLayout;
    LockRead lockRead;
    bool highFuse;      // has a high fuse byte (written and read by instruction pass-through)
    std::uint8_t fuse;  // factory values
    std::uint8_t fuseHigh;
    std::array<std::uint8_t, 4> calibration;
};

inline constexpr std::uint8_t kManufacturerAtmel = 0x1E;

// The types of the device list, in its order (both AT90S1200 entries share one code).
// Columns: code, name, flash words, EEPROM bytes, size and part byte, fuse and lock letters,
// lock layout, lock read, high fuse, factory fuse and high fuse, calibration bytes.
// clang-format off
inline constexpr std::array<ChipKind, 12> kChipKinds{{
    {0x55, "ATtiny12L", 512, 64, 0x90, 0x05, 'u', 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xD2, 0xFF, {0x9A, 0xFF, 0xFF, 0xFF}},
    {0x56, "ATtiny15L", 512, 64, 0x90, 0x06, 'u', 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xD4, 0xFF, {0x7C, 0xFF, 0xFF, 0xFF}},
    {0x59, "ATtiny26L", 1024, 128, 0x91, 0x09, 'u', ';', LockLayout::Bits0And1, LockRead::LockByte,
     true, 0xE1, 0xF7, {0xA4, 0xA7, 0xAA, 0xAD}},
    {0x48, "AT90S2323", 1024, 128, 0x91, 0x02, 'f', 'l', LockLayout::Bits1And2,
     LockRead::LockAndFuse, false, 0xBF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x4C, "AT90S2343", 1024, 128, 0x91, 0x03, 'f', 'l', LockLayout::Bits1And2,
     LockRead::LockAndFuse, false, 0xBE, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x13, "AT90S1200", 512, 64, 0x90, 0x01, 0, 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xFF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x20, "AT90S2313", 1024, 128, 0x91, 0x01, 0, 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xFF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x30, "AT90S4433", 2048, 256, 0x92, 0x03, 'f', 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xBA, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x28, "AT90S4414", 2048, 256, 0x92, 0x01, 0, 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xFF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x6C, "AT90S4434", 2048, 256, 0x92, 0x02, 'f', 'l', LockLayout::Bits1And2,
     LockRead::LockAndFuse, false, 0xBF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x38, "AT90S8515", 4096, 512, 0x93, 0x01, 0, 'l', LockLayout::Bits1And2, LockRead::LockByte,
     false, 0xFF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {0x68, "AT90S8535", 4096, 512, 0x93, 0x03, 'f', 'l', LockLayout::Bits1And2,
     LockRead::LockAndFuse, false, 0xBF, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
}};
// clang-format on

// A byte in decimal or 0x-hexadecimal ("32", "0x20"); false, `value` untouched, otherwise.
bool ParseByte(QStringView text, std::uint8_t& value);

// nullptr when the board knows no such code.
const ChipKind* FindChipKind(std::uint8_t code);
// By name, letter case ignored, with or without the trailing "L" of the ATtiny names
// ("attiny12", "AT90S2313"), or by code in decimal or 0x-hexadecimal ("0x20", "32").
const ChipKind* FindChipKind(QStringView nameOrCode);

}  // namespace boardsim
