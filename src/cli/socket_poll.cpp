#include "cli/socket_poll.h"

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/signature_check.h"
#include "link/commands.h"

using namespace mireth;

namespace cli {

namespace {
// The chip needs a moment in programming mode before it answers the signature read.
constexpr double kSettleSeconds = 0.05;
}  // namespace

std::optional<common::SignatureFacts> PollSocket(actions::Core& core) {
    std::int16_t status = common::kStatusOk;
    link::AvrExtendQuietly(core, status);
    if (status != common::kStatusOk) return std::nullopt;
    link::EnterProgrammingModeQuietly(core, status);
    common::Pause(*core.services.clock, kSettleSeconds);
    const std::optional<common::SignatureFacts> reading =
        status == common::kStatusOk ? devices::ReadSignatureQuietly(core, status) : std::nullopt;
    link::LeaveProgrammingModeQuietly(core, status);
    if (status != common::kStatusOk) return std::nullopt;
    return reading;
}

bool SameReading(const common::SignatureFacts& a, const common::SignatureFacts& b) {
    return a.maker == b.maker && a.size == b.size && a.part == b.part;
}

void TraceReading(actions::Core& core, const common::SignatureFacts& reading) {
    common::TraceLine(core, views::Panel::Signature,
                      common::HexByteText(reading.maker) + u':' +
                          common::HexByteText(reading.size) + u':' +
                          common::HexByteText(reading.part));
}

}  // namespace cli
