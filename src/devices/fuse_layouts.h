#pragma once

#include <array>
#include <cstdint>

#include "devices/catalogue.h"
#include "devices/core.h"
#include "views/device_panel.h"

// Where the panel's lists lie in the fuse and lock bytes of each device family. A list's index is
// the value of its bits: a single bit is 0 when programmed.
namespace devices {

struct BitField {
    views::PanelList list = views::PanelList::Fstrt;
    std::uint8_t shift = 0;
    std::uint8_t width = 0;  // 0 ends the fields
};

struct FuseLayout {
    std::uint8_t fixedBits = 0;  // written as they stand; every other unlisted bit is written 0
    std::array<BitField, 4> fields{};
};

using views::PanelList;

// Fuse byte A (ATtiny12L).
inline constexpr FuseLayout kFuseA{0x00,
                                   {{{PanelList::Bodlevel, 7, 1},
                                     {PanelList::Boden, 6, 1},
                                     {PanelList::Rstdisbl, 4, 1},
                                     {PanelList::Cksel, 0, 4}}}};
// Fuse byte B (ATtiny15L): bit 2 is always written 1.
inline constexpr FuseLayout kFuseB{0x04,
                                   {{{PanelList::Bodlevel, 7, 1},
                                     {PanelList::Boden, 6, 1},
                                     {PanelList::Rstdisbl, 4, 1},
                                     {PanelList::Cksel, 0, 2}}}};
// Low fuse C (ATtiny26L).
inline constexpr FuseLayout kFuseC{0x00,
                                   {{{PanelList::Pllck, 7, 1},
                                     {PanelList::Ckopt, 6, 1},
                                     {PanelList::Sut, 4, 2},
                                     {PanelList::Cksel, 0, 4}}}};
// High fuse D (ATtiny26L): bits 7..5 always written 1.
inline constexpr FuseLayout kFuseD{0xE0,
                                   {{{PanelList::Rstdisbl, 4, 1},
                                     {PanelList::Eesave, 2, 1},
                                     {PanelList::Bodlevel, 1, 1},
                                     {PanelList::Boden, 0, 1}}}};
// Fuse byte H (AT90S4433): bits 7..5 always written 1, 0, 1.
inline constexpr FuseLayout kFuseH{
    0xA0, {{{PanelList::Bodlevel, 4, 1}, {PanelList::Boden, 3, 1}, {PanelList::Cksel, 0, 3}}}};
// Fuse byte G, written with "f": 0xBE or 0xBF.
inline constexpr FuseLayout kFuseGFstrt{0xBE, {{{PanelList::Fstrt, 0, 1}}}};
inline constexpr FuseLayout kFuseGRcen{0xBE, {{{PanelList::Rcen, 0, 1}}}};
// The fuse bit of the lock-and-fuse byte E, read with "F".
inline constexpr FuseLayout kFuseEFstrt{0x00, {{{PanelList::Fstrt, 0, 1}}}};
inline constexpr FuseLayout kFuseERcen{0x00, {{{PanelList::Rcen, 0, 1}}}};

inline constexpr int kKeepLockList = -1;

// The lock byte written for each index of the lock list.
using LockBytes = std::array<std::uint8_t, 3>;
// Lock byte L1: written with "l" for every device but the ATtiny26L.
inline constexpr LockBytes kLockL1Bytes{0xF9, 0xFD, 0xFF};
// Lock byte L2 (ATtiny26L).
inline constexpr LockBytes kLockL2Bytes{0xFC, 0xFE, 0xFF};

// The board command each byte of a lock/fuse write goes with.
enum class FuseCommand : std::uint8_t { U, F };                     // "u" or "f"
enum class LockCommand : std::uint8_t { L, WriteLockInstruction };  // "l" or the instruction

// The bytes a family's lock/fuse write sends, in this order: its fuse byte, the ATtiny26L's high
// fuse byte (written with the write-fuse-high instruction) and the lock byte.
struct WrittenBytes {
    const FuseLayout* fuse = nullptr;
    FuseCommand fuseCommand = FuseCommand::U;
    const FuseLayout* fuseHigh = nullptr;
    const LockBytes* lock = nullptr;
    LockCommand lockCommand = LockCommand::L;
};

// The bytes the family's write sends.
WrittenBytes WrittenBytesOf(LockFuseFamily family);

// Where a read lock byte carries the lock state, and the list index each two-bit pattern gives.
struct LockReading {
    std::uint8_t shift;
    std::array<int, 4> indexOfPattern;  // kKeepLockList: no valid lock state
};
// L1 read with "F" on the ATtiny12L, ATtiny15L and AT90S4433: bits 2..1.
inline constexpr LockReading kLockL1Reading{1, {0, kKeepLockList, 1, 2}};
// L2 on the ATtiny26L: bits 1..0.
inline constexpr LockReading kLockL2Reading{0, {0, kKeepLockList, 1, 2}};
// Bits 7..6 of the lock-and-fuse byte E.
inline constexpr LockReading kLockEReading{6, {0, 1, kKeepLockList, 2}};

// The byte the lists' chosen indexes give.
std::uint8_t ComposeFuseByte(const Selection& selection, const FuseLayout& layout);
std::uint8_t ComposeLockByte(const Selection& selection, const LockBytes& bytes);
// Selects in each list the index its bits of `value` give, as a pick would; ignored bits are not
// looked at.
void DecodeFuseByte(Core& core, const FuseLayout& layout, std::uint8_t value);
// Leaves the lock list as it is when the bits are no valid lock state.
void DecodeLockByte(Selection& selection, views::DevicePanel& panel, const LockReading& reading,
                    std::uint8_t value);

}  // namespace devices
