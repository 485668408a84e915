#include "devices/signature_check.h"

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_lists.h"
#include "devices/reset_pin_warning.h"
#include "link/reply_wait.h"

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
bool ReadSignature(Signature& signature, std::int16_t& status) {
    if (!link::RunCommand(app::state(), kReadSignature, {}, status)) return false;
    signature.part = link::ReplyByte(app::state(), 0);
    signature.size = link::ReplyByte(app::state(), 1);
    signature.maker = link::ReplyByte(app::state(), 2);
    app::TraceLine(app::state(), views::Panel::Signature,
                   app::HexByteText(signature.maker) + u':' + app::HexByteText(signature.size) +
                       u':' + app::HexByteText(signature.part));
    return true;
}

void Fail(const QString& message, std::int16_t& status) {
    ui::Core& s = app::state();
    s.report.FailureMessage = message;
    app::ShowMessage(app::state(), app::MessageLayout::Result, s.report.FailureMessage);
    status = app::kStatusFailed;
}

// The size bytes a locked chip answers with.
bool LooksLocked(std::uint8_t sizeByte) { return sizeByte <= 0x02; }

void JudgeSignature(const Signature& signature, std::int16_t chipWords, std::int16_t& status) {
    const ui::Core& s = app::state();
    if (LooksLocked(signature.size)) {
        SelectPanelListIndex(views::PanelList::Lock, kNoProtectionIndex);
        Fail(QStringLiteral(
                 "デバイスがソケットに正しくセットされていないか、プロテクトされています。") +
                 QStringLiteral(
                     "プロテクトのときは、チップイレース([イレース]ボタン)を押してください。"),
             status);
        return;
    }
    if (signature.size == 0xFF) {
        Fail(QStringLiteral("デバイスがソケットに正しくセットされていません。"), status);
        return;
    }
    const DeviceEntry* selected = s.selection.SelectedDevice;
    const QString selectedName =
        selected ? QString::fromLatin1(selected->signatureName) : QString();
    const bool sameName = selectedName == IdentifiedName(signature.size, signature.part);
    if (chipWords != s.images.FlashWords || !sameName)
        Fail(QStringLiteral("デバイス選択と、ソケット上のデバイスが一致しません。") +
                 QStringLiteral("\r\n") +
                 QStringLiteral("購入直後のデバイスを使用する場合は、チップイレース(<イレース>"
                                "ボタン)を実行してください。"),
             status);
}
}  // namespace

void CheckSignature(std::int16_t& chipWords, std::int16_t& status) {
    app::TraceLine(app::state(), views::Panel::Signature, QStringLiteral("--:--:--"));
    chipWords = kAssumedWords;
    Signature signature;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!ReadSignature(signature, status)) return;
        if (const auto words = ImpliedFlashWords(signature.size)) {
            chipWords = *words;
            break;
        }
    }
    JudgeSignature(signature, chipWords, status);
}

}  // namespace devices
