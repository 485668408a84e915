#include "cli/socket_poll.h"

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/signature_check.h"
#include "link/commands.h"

namespace cli {

namespace {
// The chip needs a moment in programming mode before it answers the signature read.
constexpr double kSettleSeconds = 0.05;
}  // namespace

std::optional<app::SignatureFacts> PollSocket(actions::Core& core) {
    std::int16_t status = app::kStatusOk;
    link::AvrExtendQuietly(core, status);
    if (status != app::kStatusOk) return std::nullopt;
    link::EnterProgrammingModeQuietly(core, status);
    app::Pause(core, kSettleSeconds);
    const std::optional<app::SignatureFacts> reading =
        status == app::kStatusOk ? devices::ReadSignatureQuietly(core, status) : std::nullopt;
    link::LeaveProgrammingModeQuietly(core, status);
    if (status != app::kStatusOk) return std::nullopt;
    return reading;
}

bool SameReading(const app::SignatureFacts& a, const app::SignatureFacts& b) {
    return a.maker == b.maker && a.size == b.size && a.part == b.part;
}

void TraceReading(actions::Core& core, const app::SignatureFacts& reading) {
    app::TraceLine(core, views::Panel::Signature,
                   app::HexByteText(reading.maker) + u':' + app::HexByteText(reading.size) + u':' +
                       app::HexByteText(reading.part));
}

}  // namespace cli
