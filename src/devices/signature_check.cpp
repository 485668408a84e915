#include "devices/signature_check.h"

#include <QCoreApplication>

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_lists.h"
#include "devices/reset_pin_warning.h"
#include "link/reply_wait.h"

using namespace mireth;

namespace devices {

namespace {
constexpr int kAttempts = 5;
constexpr std::int16_t kAssumedWords = 512;

struct Signature {
    std::uint8_t part = 0;
    std::uint8_t size = 0;
    std::uint8_t maker = 0;
};

constexpr link::Command kReadSignature{
    .letter = 's', .replyLength = 3, .timeLimit = 1, .label = "Read Signature bytes s"};

// One exchange of "s"; false on a time-out, which has already been reported.
bool ReadSignatureBytes(link::Core& core, Signature& signature, std::int16_t& status) {
    if (!link::RunCommand(core, kReadSignature, {}, status)) return false;
    signature.part = link::ReplyByte(core.session, 0);
    signature.size = link::ReplyByte(core.session, 1);
    signature.maker = link::ReplyByte(core.session, 2);
    return true;
}

// ReadSignatureBytes, and the bytes shown in status panel 2.
bool ReadSignature(link::Core& core, Signature& signature, std::int16_t& status) {
    if (!ReadSignatureBytes(core, signature, status)) return false;
    common::TraceLine(core, views::Panel::Signature,
                      common::HexByteText(signature.maker) + u':' +
                          common::HexByteText(signature.size) + u':' +
                          common::HexByteText(signature.part));
    return true;
}

// The size bytes a locked chip answers with.
bool LooksLocked(std::uint8_t sizeByte) { return sizeByte <= 0x02; }

common::SignatureFacts FactsOf(const Signature& signature) {
    return {.maker = signature.maker,
            .size = signature.size,
            .part = signature.part,
            .device = IdentifiedName(signature.size, signature.part),
            .locked = LooksLocked(signature.size)};
}

common::Outcome Fail(Core& core, common::OutcomeKind kind, const QString& message,
                     std::int16_t& status) {
    core.report.FailureMessage = message;
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        core.report.FailureMessage);
    status = common::kStatusFailed;
    return {.kind = kind, .message = message, .phase = common::Phase::SignatureCheck};
}

// The first rule that applies: locked, empty, then whether the size the chip implies and its
// name are the selected device's.
SocketReading Judge(std::uint8_t sizeByte, const QString& chipName, std::int32_t chipWords,
                    const DeviceEntry* selected, std::int32_t flashWords) {
    if (LooksLocked(sizeByte)) return SocketReading::Locked;
    if (sizeByte == 0xFF) return SocketReading::Empty;
    const QString selectedName =
        selected ? QString::fromLatin1(selected->signatureName) : QString();
    if (chipWords != flashWords || selectedName != chipName) return SocketReading::Other;
    return SocketReading::Selected;
}

common::Outcome JudgeSignature(Core& core, const Signature& signature, std::int16_t chipWords,
                               std::int16_t& status) {
    const DeviceEntry* selected = core.selection.SelectedDevice;
    switch (Judge(signature.size, IdentifiedName(signature.size, signature.part), chipWords,
                  selected, core.images.FlashWords)) {
        case SocketReading::Locked:
            SelectPanelListIndex(core, views::PanelList::Lock, kNoProtectionIndex);
            return Fail(
                core, common::OutcomeKind::ChipLocked,
                ChipLockedText() +
                    QCoreApplication::translate(
                        "devices",
                        "プロテクトのときは、チップイレース([イレース]ボタン)を押してください。"),
                status);
        case SocketReading::Empty:
            return Fail(core, common::OutcomeKind::ChipAbsent,
                        QCoreApplication::translate(
                            "devices", "デバイスがソケットに正しくセットされていません。"),
                        status);
        case SocketReading::Other:
            return Fail(core, common::OutcomeKind::ChipMismatch,
                        ChipMismatchText() + common::kCrLf +
                            QCoreApplication::translate(
                                "devices",
                                "購入直後のデバイスを使用する場合は、チップイレース(<イレース>"
                                "ボタン)を実行してください。"),
                        status);
        case SocketReading::Selected:
            break;
    }
    return {.phase = common::Phase::SignatureCheck};
}
}  // namespace

QString ChipLockedText() {
    return QCoreApplication::translate(
        "devices", "デバイスがソケットに正しくセットされていないか、プロテクトされています。");
}

QString ChipMismatchText() {
    return QCoreApplication::translate("devices",
                                       "デバイス選択と、ソケット上のデバイスが一致しません。");
}

common::Outcome CheckSignature(Core& core, std::int16_t& chipWords, std::int16_t& status) {
    common::TraceLine(core, views::Panel::Signature, QString::fromLatin1(kUnreadSignature));
    chipWords = kAssumedWords;
    Signature signature;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A time-out has been reported; the chip is not judged.
        if (!ReadSignature(core, signature, status))
            return {.kind = common::OutcomeKind::CommandFailed,
                    .phase = common::Phase::SignatureCheck,
                    .failure = core.session.FirstCommandFailure};
        if (const auto words = ImpliedFlashWords(signature.size)) {
            chipWords = *words;
            break;
        }
    }
    common::Outcome outcome = JudgeSignature(core, signature, chipWords, status);
    outcome.signature = FactsOf(signature);
    return outcome;
}

SocketReading JudgeReading(const common::SignatureFacts& signature, const DeviceEntry* selected,
                           std::int32_t flashWords) {
    return Judge(signature.size, signature.device,
                 ImpliedFlashWords(signature.size).value_or(kAssumedWords), selected, flashWords);
}

std::optional<common::SignatureFacts> ReadSignatureQuietly(link::Core& core, std::int16_t& status) {
    Signature signature;
    if (!ReadSignatureBytes(core, signature, status)) return std::nullopt;
    return FactsOf(signature);
}

}  // namespace devices
