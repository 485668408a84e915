#include "ops/verify_device.h"

#include <cstdint>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "image/progress.h"
#include "image/used_size.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/verify_report.h"
#include "views/message_dialog.h"

namespace ops {

namespace {

const QString kFlashVerifying = QStringLiteral("フラッシュメモリ ベリファイ中.....");

// The bytes answered last: "R" gives high then low, and "d" answers into the low byte. A failed
// read leaves them as they were, so the comparison uses the previous answer.
struct Answer {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
};

// The words or bytes a verify after programming compares: up to the last used one, and at least
// one.
std::int32_t CompareCount(int lastUsed) { return (lastUsed < 0 ? 0 : lastUsed) + 1; }

std::uint16_t Word(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint16_t>(high << 8 | low);
}

// `differs` is set when a word differs.
UserStop CompareFlash(Core& core, Answer& answer, bool& differs) {
    for (std::int32_t w = 0; w < core.images.FlashDataWords; ++w) {
        if (const UserStop stop = StopBefore(core, StoppedStep::VerifyFlash, w)) return stop;
        image::ShowProgress(core, image::ProgressBar::On, 0, w, core.images.FlashDataWords - 1);
        link::ReadProgramWord(core, answer.high, answer.low, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (core.images.FlashImage[high] != answer.high ||
            core.images.FlashImage[high + 1] != answer.low) {
            WriteFlashDifference(
                core, w, Word(core.images.FlashImage[high], core.images.FlashImage[high + 1]),
                Word(answer.high, answer.low));
            differs = true;
        }
    }
    return std::nullopt;
}

// `differs` is set when a byte differs.
UserStop CompareEeprom(Core& core, Answer& answer, bool& differs) {
    for (std::int32_t b = 0; b < core.images.EepromDataBytes; ++b) {
        if (const UserStop stop = StopBefore(core, StoppedStep::VerifyEeprom, b)) return stop;
        image::ShowProgress(core, image::ProgressBar::On, 0, b, core.images.EepromDataBytes - 1);
        link::SelectAddress(core, b, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
        link::ReadDataByte(core, answer.low, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
        const std::uint8_t original = core.images.EepromImage[static_cast<std::size_t>(b)];
        if (original != answer.low) {
            WriteEepromDifference(core, b, original, answer.low);
            differs = true;
        }
    }
    return std::nullopt;
}

// The verdict table: index bit 1 = flash differs, bit 0 = EEPROM differs.
const QString kVerdicts[] = {
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK"),
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : NG"),
    QStringLiteral("ベリファイ　FLASH : NG / EEPROM : OK"),
    QStringLiteral("ベリファイ　FLASH : NG / EEPROM : NG"),
};

void GiveVerdict(Core& core, bool flashDiffers, bool eepromDiffers) {
    if (!flashDiffers && !eepromDiffers) {
        app::TraceLine(core, views::Panel::Message, kVerifyPassed);
        app::ShowMessage(core, app::MessageLayout::Result, kVerdicts[0]);
        app::YieldOnce(core);
        app::CloseMessage(core);
        return;
    }
    ShowVerifyReport(core);
    app::ShowResult(core, kVerdicts[(flashDiffers ? 2 : 0) + (eepromDiffers ? 1 : 0)]);
    core.services.views.message->focusOk();
}

}  // namespace

void VerifyDevice(Core& core) {
    image::ShowProgress(core, image::ProgressBar::On, 0, 0, core.images.FlashWords - 1);
    app::ShowMessage(core, app::MessageLayout::Progress, kFlashVerifying);
    core.operation.ErrorStatus = app::kStatusOk;
    if (core.operation.VerifyOnly) {
        CheckDevice(core);
        if (core.operation.ErrorStatus != app::kStatusOk) {
            app::TraceLine(core, views::Panel::Message, kVerifyStopped);
            return;
        }
        core.images.FlashDataWords = core.images.FlashWords;
    } else {
        core.images.FlashDataWords = CompareCount(image::LastUsedFlashWord(core));
    }
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) return;

    app::ShowMessage(core, app::MessageLayout::Progress, kFlashVerifying);
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    link::SelectAddress(core, 0, core.operation.ErrorStatus);
    OpenVerifyReport(core);
    Answer answer;
    bool flashDiffers = false;
    const UserStop flashStop = CompareFlash(core, answer, flashDiffers);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    // The report keeps the differences found so far, as after a failed flash phase.
    if (flashStop) {
        CloseVerifyReport(core);
        ReportCancelled(core, *flashStop);
        return;
    }
    if (core.operation.ErrorStatus != app::kStatusOk)
        app::ShowResult(core, QStringLiteral("フラッシュメモリ ベリファイ失敗"));

    // The flag is not cleared first: after a flash-phase failure the verify ends here, so that
    // its failure report is not followed by a verdict.
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) {
        CloseVerifyReport(core);
        return;
    }
    app::ShowMessage(core, app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ ベリファイ中....."));
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    WriteEepromHeader(core);
    core.images.EepromDataBytes = core.operation.VerifyOnly
                                      ? core.images.EepromBytes
                                      : CompareCount(image::LastUsedEepromByte(core));
    bool eepromDiffers = false;
    const UserStop eepromStop = CompareEeprom(core, answer, eepromDiffers);
    CloseVerifyReport(core);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    if (eepromStop) {
        ReportCancelled(core, *eepromStop);
        return;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("ベリファイ　通信エラー"));
        return;
    }
    GiveVerdict(core, flashDiffers, eepromDiffers);
}

}  // namespace ops
