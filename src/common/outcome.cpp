#include "common/outcome.h"

#include <iterator>

#include "common/trace.h"

namespace common {

namespace {

struct KindToken {
    OutcomeKind kind;
    const char* token;
};

constexpr KindToken kKindTokens[] = {
    {OutcomeKind::Ok, "ok"},
    {OutcomeKind::NothingToDo, "nothing-to-do"},
    {OutcomeKind::PortUnusable, "port-unusable"},
    {OutcomeKind::BoardSilent, "board-silent"},
    {OutcomeKind::BoardUnreadable, "board-unreadable"},
    {OutcomeKind::FirmwareTooOld, "firmware-too-old"},
    {OutcomeKind::DeviceRefused, "device-refused"},
    {OutcomeKind::ChipAbsent, "chip-absent"},
    {OutcomeKind::ChipLocked, "chip-locked"},
    {OutcomeKind::ChipMismatch, "chip-mismatch"},
    {OutcomeKind::VerifyDifferences, "verify-differences"},
    {OutcomeKind::CommandFailed, "command-failed"},
    {OutcomeKind::Stopped, "stopped"},
    {OutcomeKind::FileRefused, "file-refused"},
    {OutcomeKind::ImageTooBig, "image-too-big"},
    {OutcomeKind::SaveFailed, "save-failed"},
};

constexpr bool RowsInKindOrder() {
    for (std::size_t i = 0; i < std::size(kKindTokens); ++i)
        if (static_cast<std::size_t>(kKindTokens[i].kind) != i) return false;
    return true;
}
static_assert(RowsInKindOrder());
static_assert(std::size(kKindTokens) == static_cast<std::size_t>(OutcomeKind::SaveFailed) + 1);

constexpr const char* kPhaseTokens[] = {
    "none",           "connect",         "signature-check", "erase",      "program-flash",
    "program-eeprom", "verify-flash",    "verify-eeprom",   "read-flash", "read-eeprom",
    "lock-fuse-read", "lock-fuse-write", "firmware-update",
};
static_assert(std::size(kPhaseTokens) == static_cast<std::size_t>(Phase::FirmwareUpdate) + 1);

}  // namespace

const char* StatusToken(OutcomeKind kind) {
    return kKindTokens[static_cast<std::size_t>(kind)].token;
}

const std::vector<OutcomeKind>& AllOutcomeKinds() {
    static const std::vector<OutcomeKind> kinds = [] {
        std::vector<OutcomeKind> all;
        for (const KindToken& row : kKindTokens) all.push_back(row.kind);
        return all;
    }();
    return kinds;
}

const char* PhaseToken(Phase phase) { return kPhaseTokens[static_cast<std::size_t>(phase)]; }

QString FailedCommandLabel(const QString& failure) {
    const QString prefix = CommFailurePrefix();
    return failure.startsWith(prefix) ? failure.mid(prefix.size()) : failure;
}

Outcome Followed(const Outcome& earlier, Outcome later) {
    if (!later.signature) later.signature = earlier.signature;
    if (later.failure.isEmpty()) later.failure = earlier.failure;
    return later;
}

}  // namespace common
