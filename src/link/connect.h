#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "common/outcome.h"
#include "link/core.h"
#include "views/message_dialog.h"
#include "views/prompts.h"

// Starting a connection to the programmer board: open the configured port, identify the board,
// check its firmware, select the chosen device.
namespace mireth::link {

inline constexpr char kEscape = 27;
inline constexpr int kIdentificationWaitLength = 18;  // characters that end the wait
inline constexpr int kIdentificationLength = 16;      // characters used
inline constexpr double kMinimumFirmware = 6.3;
inline constexpr float kRecommendedFirmware = 6.38f;
// The status a connection start ends with when the board took the selected device.
QString ProgrammerOkText();

// What a connection start that never reached the board says first.
QString CommunicationFailedText();
// Ok when the board answered, its firmware is at least 6.3 and it accepted DeviceCode; the port
// is then open. Otherwise the user has been told why in `dialog`, and the outcome says which
// step failed (PortUnusable, BoardSilent, BoardUnreadable, FirmwareTooOld, DeviceRefused).
// `prompts` shows the recommendation of a newer firmware.
common::Outcome ConnectProgrammer(Core& core, views::MessageDialog& dialog,
                                  views::Prompts& prompts);
// Asks the board for its identification text. `version` receives the firmware version (0 when
// not identified), `status` kStatusOk identified and good, kStatusFailed not found or unreadable,
// kStatusFirmwareTooOld when the firmware is too old; the outcome says which, and `dialog` shows
// why it failed.
// Returns nothing when the identification was cut short because its version field is not a
// number; `version` and `status` are then left as they were.
[[nodiscard]] std::optional<common::Outcome> IdentifyProgrammer(Core& core,
                                                                views::MessageDialog& dialog,
                                                                double& version,
                                                                std::int16_t& status);
// Sends the escape byte; a closed port is ignored.
void ResetProgrammer(Core& core);
// Shows the recommendation box in `prompts` when FirmwareVersion is older than 6.38.
void CheckRecommendedFirmware(const Core& core, views::Prompts& prompts);

}  // namespace mireth::link
