#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "boardsim/chip_kinds.h"

namespace boardsim {

// The memories of one chip as its serial programming interface shows them. Flash behaves like a
// real AVR's: programming only clears bits, and only a chip erase sets them again. The members
// are open so that tests can set up and inspect a chip directly.
class Chip {
public:
    explicit Chip(const ChipKind& kind);

    const ChipKind& kind() const { return *kind_; }

    // Lock mode 2 (LB1 programmed): flash and EEPROM keep their contents whatever is written.
    bool writeProtected() const;
    // Lock mode 3 (LB1 and LB2 programmed): reads answer with the low byte of the address asked
    // for, so the signature reads 00 01 02.
    bool readProtected() const;

    // Part, size and manufacturer byte, in the order the board sends them.
    std::array<std::uint8_t, 3> signature() const;
    std::uint16_t readWord(int wordAddress) const;
    void writeLowByte(int wordAddress, std::uint8_t value);
    void writeHighByte(int wordAddress, std::uint8_t value);
    std::uint8_t readData(int address) const;
    void writeData(int address, std::uint8_t value);
    // Lock bits too can only be programmed; the erase clears them.
    void writeLock(std::uint8_t value);
    // Programs both lock bits (lock mode 3), as writing "no write, no verify" does.
    void protect();
    // The byte the lock read "F" returns.
    std::uint8_t readLock() const;
    // Flash and lock bits back to 1; EEPROM too unless the ATtiny26's EESAVE fuse keeps it.
    void erase();

    std::vector<std::uint16_t> flash;
    std::vector<std::uint8_t> eeprom;
    std::uint8_t fuse;
    std::uint8_t fuseHigh;
    std::uint8_t lock = 0xFF;
    std::array<std::uint8_t, 4> calibration;

private:
    bool lockBitProgrammed(int which) const;
    int wordIndex(int wordAddress) const;
    int dataIndex(int address) const;

    const ChipKind* kind_;
};

}  // namespace boardsim
