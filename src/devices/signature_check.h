#pragma once

#include <cstdint>
#include <optional>

#include "common/outcome.h"
#include "devices/core.h"

namespace devices {

struct DeviceEntry;

// What the signature panel shows while no signature has been read.
inline constexpr char kUnreadSignature[] = "--:--:--";

// What the check says of a chip that reads as protected or badly seated, and of one that is not
// the selected device, before it tells the window's user what to press.
QString ChipLockedText();
QString ChipMismatchText();

// Reads the chip's signature with "s" (up to five attempts while the size byte is not one the
// program knows), shows it in status panel 2, sets `chipWords` to the size it implies and
// compares the chip with the selected device. On failure sets `status` to kStatusFailed and tells
// the user why; on success leaves `status` alone. The outcome carries the bytes read and the
// device they name, and says why the chip was refused (ChipLocked, ChipAbsent, ChipMismatch) or
// that "s" failed (CommandFailed). The board must be started and in programming mode.
common::Outcome CheckSignature(Core& core, std::int16_t& chipWords, std::int16_t& status);

// What a signature reading says about the socket, judged as CheckSignature judges it.
enum class SocketReading {
    Empty,     // the socket answers 0xFF
    Locked,    // protected, or badly seated
    Selected,  // the selected device
    Other,     // another chip, or bytes that name none
};
SocketReading JudgeReading(const common::SignatureFacts& signature, const DeviceEntry* selected,
                           std::int32_t flashWords);

// One "s" exchange, nothing shown or traced but a time-out: for watching the socket, where only
// a change is worth a trace line. Nothing when "s" timed out (`status` then says so).
std::optional<common::SignatureFacts> ReadSignatureQuietly(mireth::link::Core& core,
                                                           std::int16_t& status);

}  // namespace devices
