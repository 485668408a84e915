#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "views/verify_view.h"

// What an operation came to, as a value: a kind, and the facts behind it. The windows and
// mireth-cli decide from it; the texts shown on the way stay where they are shown.
namespace common {

enum class OutcomeKind {
    Ok,
    NothingToDo,        // both images blank: nothing was written
    PortUnusable,       // no port chosen, or the port would not open
    BoardSilent,        // no identification came back
    BoardUnreadable,    // an answer came, but not a known identification
    FirmwareTooOld,     // the board's firmware is older than the program can use
    DeviceRefused,      // the board did not take the selected device
    ChipAbsent,         // the socket answers as empty
    ChipLocked,         // the chip answers as protected (or badly seated)
    ChipMismatch,       // the chip is not the selected device
    VerifyDifferences,  // the chip differs from the images
    CommandFailed,      // a command got no reply or a wrong one
    Stopped,            // the user (or Ctrl+C) stopped the operation
    FileRefused,        // a file could not be read or is not valid
    ImageTooBig,        // an image holds data beyond the selected device
    SaveFailed,         // a file could not be written
};

// The part of the work an outcome names.
enum class Phase {
    None,
    Connect,
    SignatureCheck,
    Erase,
    ProgramFlash,
    ProgramEeprom,
    VerifyFlash,
    VerifyEeprom,
    ReadFlash,
    ReadEeprom,
    LockFuseRead,
    LockFuseWrite,
    FirmwareUpdate,
};

// The three signature bytes as the chip answers them, and the device they name.
struct SignatureFacts {
    std::uint8_t maker = 0;
    std::uint8_t size = 0;
    std::uint8_t part = 0;
    QString device{};  // empty when the bytes name no device of the catalogue
    bool locked = false;  // the chip answered as protected
};

// The lock and fuse bytes an operation read or wrote, each only where the device has it.
struct LockFuseFacts {
    std::optional<std::uint8_t> lock{};
    std::optional<std::uint8_t> fuse{};
    std::optional<std::uint8_t> fuseHigh{};
    std::optional<std::uint8_t> lockFuse{};  // the byte that carries both (AT90S1200 family)
    std::vector<std::uint8_t> calibration{};
};

struct Outcome {
    OutcomeKind kind = OutcomeKind::Ok;
    QString message{};  // the result as it was shown (or traced); empty when nothing was said
    Phase phase = Phase::None;
    std::optional<std::int32_t> address{};  // flash: a word address; EEPROM: a byte address
    QString failure{};                      // the first failed command's trace text
    std::optional<SignatureFacts> signature{};
    LockFuseFacts lockFuse{};
    std::vector<views::VerifyRow> differences{};
    QString file{};
    int line = 0;  // from 1; 0 when no line is named
    QString reason{};
    QString firmware{};  // the version text the board's loader gave

    bool ok() const { return kind == OutcomeKind::Ok; }
    explicit operator bool() const { return ok(); }
};

// The kind's stable English token: what scripts match on ("ok", "chip-mismatch", ...).
const char* StatusToken(OutcomeKind kind);
// Every kind, in declaration order.
const std::vector<OutcomeKind>& AllOutcomeKinds();
const char* PhaseToken(Phase phase);

// The command label of a failure's trace text ("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Read Signature bytes s" gives
// "Read Signature bytes s").
QString FailedCommandLabel(const QString& failure);

// `later`, keeping the facts `earlier` found that `later` did not (a signature read before the
// operation, the first failed command).
Outcome Followed(const Outcome& earlier, Outcome later);

}  // namespace common
