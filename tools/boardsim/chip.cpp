#include "boardsim/chip.h"

#include <algorithm>

namespace boardsim {

namespace {

constexpr std::uint8_t kEesaveBit = 0x04;  // ATtiny26 high fuse; 0 = programmed = keep EEPROM

std::uint8_t Bit(std::uint8_t byte, int bit) { return (byte >> bit) & 1; }

}  // namespace

Chip::Chip(const ChipKind& kind)
    : flash(static_cast<std::size_t>(kind.flashWords), 0xFFFF),
      eeprom(static_cast<std::size_t>(kind.eepromBytes), 0xFF),
      fuse(kind.fuse),
      fuseHigh(kind.fuseHigh),
      calibration(kind.calibration),
      kind_(&kind) {}

bool Chip::lockBitProgrammed(int which) const {
    const int first = kind_->lockLayout == LockLayout::Bits1And2 ? 1 : 0;
    return Bit(lock, first + which) == 0;
}

bool Chip::writeProtected() const { return lockBitProgrammed(0); }

bool Chip::readProtected() const { return lockBitProgrammed(0) && lockBitProgrammed(1); }

// Addresses wrap at the memory's size, as the chip ignores the address bits it does not have.
int Chip::wordIndex(int wordAddress) const { return wordAddress % kind_->flashWords; }

int Chip::dataIndex(int address) const { return address % kind_->eepromBytes; }

std::array<std::uint8_t, 3> Chip::signature() const {
    if (readProtected()) return {0x02, 0x01, 0x00};
    return {kind_->partByte, kind_->sizeByte, kManufacturerAtmel};
}

std::uint16_t Chip::readWord(int wordAddress) const {
    if (readProtected()) {
        const auto low = static_cast<std::uint8_t>(wordAddress);
        return static_cast<std::uint16_t>(low << 8 | low);
    }
    return flash[static_cast<std::size_t>(wordIndex(wordAddress))];
}

void Chip::writeLowByte(int wordAddress, std::uint8_t value) {
    if (writeProtected()) return;
    flash[static_cast<std::size_t>(wordIndex(wordAddress))] &=
        static_cast<std::uint16_t>(0xFF00 | value);
}

void Chip::writeHighByte(int wordAddress, std::uint8_t value) {
    if (writeProtected()) return;
    flash[static_cast<std::size_t>(wordIndex(wordAddress))] &=
        static_cast<std::uint16_t>(value << 8 | 0x00FF);
}

std::uint8_t Chip::readData(int address) const {
    if (readProtected()) return static_cast<std::uint8_t>(address);
    return eeprom[static_cast<std::size_t>(dataIndex(address))];
}

// EEPROM writes erase the byte first, so any value can be written.
void Chip::writeData(int address, std::uint8_t value) {
    if (writeProtected()) return;
    eeprom[static_cast<std::size_t>(dataIndex(address))] = value;
}

void Chip::writeLock(std::uint8_t value) { lock &= value; }

void Chip::protect() { writeLock(kind_->lockLayout == LockLayout::Bits1And2 ? 0xF9 : 0xFC); }

std::uint8_t Chip::readLock() const {
    if (kind_->lockRead == LockRead::LockByte) return lock;
    const int lb1 = lockBitProgrammed(0) ? 0 : 1;
    const int lb2 = lockBitProgrammed(1) ? 0 : 1;
    return static_cast<std::uint8_t>(lb1 << 7 | lb2 << 6 | 0x3E | Bit(fuse, 0));
}

void Chip::erase() {
    std::fill(flash.begin(), flash.end(), 0xFFFF);
    const bool keepEeprom = kind_->highFuse && (fuseHigh & kEesaveBit) == 0;
    if (!keepEeprom) std::fill(eeprom.begin(), eeprom.end(), 0xFF);
    lock = 0xFF;
}

}  // namespace boardsim
