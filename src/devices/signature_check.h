#pragma once

#include <cstdint>

#include "common/outcome.h"
#include "devices/core.h"

namespace devices {

// What the signature panel shows while no signature has been read.
inline constexpr char kUnreadSignature[] = "--:--:--";

// Reads the chip's signature with "s" (up to five attempts while the size byte is not one the
// program knows), shows it in status panel 2, sets `chipWords` to the size it implies and
// compares the chip with the selected device. On failure sets `status` to kStatusFailed and tells
// the user why; on success leaves `status` alone. The outcome carries the bytes read and the
// device they name, and says why the chip was refused (ChipLocked, ChipAbsent, ChipMismatch) or
// that "s" failed (CommandFailed). The board must be started and in programming mode.
app::Outcome CheckSignature(Core& core, std::int16_t& chipWords, std::int16_t& status);

}  // namespace devices
