#include "ops/verify_device.h"

#include <QCoreApplication>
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
#include "ops/programming_mode.h"
#include "ops/verify_report.h"
#include "views/message_dialog.h"

using namespace mireth;

namespace ops {

namespace {

QString FlashVerifyingText() {
    return QCoreApplication::translate("ops", "フラッシュメモリ ベリファイ中.....");
}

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
        if (const UserStop stop = StopBefore(core.operation, StoppedStep::VerifyFlash, w))
            return stop;
        image::ShowProgress(*core.services.views.message, *core.services.clock,
                            image::ProgressBar::On, 0, w, core.images.FlashDataWords - 1);
        link::ReadProgramWord(core, answer.high, answer.low, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (core.images.FlashImage[high] != answer.high ||
            core.images.FlashImage[high + 1] != answer.low) {
            WriteFlashDifference(
                core.verifyReport, w,
                Word(core.images.FlashImage[high], core.images.FlashImage[high + 1]),
                Word(answer.high, answer.low));
            differs = true;
        }
    }
    return std::nullopt;
}

// `differs` is set when a byte differs.
UserStop CompareEeprom(Core& core, Answer& answer, bool& differs) {
    for (std::int32_t b = 0; b < core.images.EepromDataBytes; ++b) {
        if (const UserStop stop = StopBefore(core.operation, StoppedStep::VerifyEeprom, b))
            return stop;
        image::ShowProgress(*core.services.views.message, *core.services.clock,
                            image::ProgressBar::On, 0, b, core.images.EepromDataBytes - 1);
        link::SelectAddress(core, b, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
        link::ReadDataByte(core, answer.low, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
        const std::uint8_t original = core.images.EepromImage[static_cast<std::size_t>(b)];
        if (original != answer.low) {
            WriteEepromDifference(core.verifyReport, b, original, answer.low);
            differs = true;
        }
    }
    return std::nullopt;
}

// The verdict table: index bit 1 = flash differs, bit 0 = EEPROM differs.
const char* const kVerdicts[] = {
    QT_TRANSLATE_NOOP("ops", "ベリファイ　FLASH : OK / EEPROM : OK"),
    QT_TRANSLATE_NOOP("ops", "ベリファイ　FLASH : OK / EEPROM : NG"),
    QT_TRANSLATE_NOOP("ops", "ベリファイ　FLASH : NG / EEPROM : OK"),
    QT_TRANSLATE_NOOP("ops", "ベリファイ　FLASH : NG / EEPROM : NG"),
};

QString VerdictText(bool flashDiffers, bool eepromDiffers) {
    return QCoreApplication::translate("ops",
                                       kVerdicts[(flashDiffers ? 2 : 0) + (eepromDiffers ? 1 : 0)]);
}

common::Outcome GiveVerdict(Core& core, bool flashDiffers, bool eepromDiffers) {
    if (!flashDiffers && !eepromDiffers) {
        const QString verdict = VerdictText(false, false);
        common::TraceLine(core, views::Panel::Message, VerifyPassedText());
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            verdict);
        common::YieldOnce(*core.services.clock);
        core.services.views.message->close();
        return {.message = verdict};
    }
    ShowVerifyReport(*core.services.views.verify, core.verifyReport);
    const QString verdict = VerdictText(flashDiffers, eepromDiffers);
    common::ShowResult(core, *core.services.views.message, verdict);
    core.services.views.message->focusOk();
    return {.kind = common::OutcomeKind::VerifyDifferences,
            .message = verdict,
            .differences = core.verifyReport.rows};
}

// The flash phase: from word 0, the whole device after a device check, the used part otherwise.
// `differs` is set when a word differs; `goOn` when the EEPROM phase follows (after a failure
// too: its "A" then fails at once and ends the verify).
common::Outcome VerifyFlash(Core& core, Answer& answer, bool& differs, bool& goOn) {
    const PhaseRun run = RunInProgrammingMode(core, FlashVerifyingText(), [&] {
        link::SelectAddress(core, 0, core.operation.ErrorStatus);
        OpenVerifyReport(core.verifyReport);
        return LoopEnd{.stop = CompareFlash(core, answer, differs)};
    });
    goOn = run.end == PhaseEnd::Done || run.end == PhaseEnd::Failed;
    // The report keeps the differences found so far, as after a failed flash phase.
    if (run.end == PhaseEnd::Stopped) CloseVerifyReport(core, core.verifyReport);
    return PhaseOutcome(core, run, common::Phase::VerifyFlash,
                        QCoreApplication::translate("ops", "フラッシュメモリ ベリファイ失敗"));
}

common::Outcome VerifyEeprom(Core& core, Answer& answer, bool& differs) {
    const PhaseRun run = RunInProgrammingMode(
        core, QCoreApplication::translate("ops", "ＥＥＰＲＯＭデータメモリ ベリファイ中....."),
        [&] {
            WriteEepromHeader(core.verifyReport);
            core.images.EepromDataBytes =
                core.operation.VerifyOnly ? core.images.EepromBytes
                                          : CompareCount(image::LastUsedEepromByte(core.images));
            const UserStop stop = CompareEeprom(core, answer, differs);
            CloseVerifyReport(core, core.verifyReport);
            return LoopEnd{.stop = stop};
        });
    if (run.end == PhaseEnd::NoAvrMode) CloseVerifyReport(core, core.verifyReport);
    return PhaseOutcome(core, run, common::Phase::VerifyEeprom,
                        QCoreApplication::translate("ops", "ベリファイ　通信エラー"));
}

}  // namespace

QString VerifyStoppedText() {
    return QCoreApplication::translate("ops", "ベリファイを中止しました。");
}
QString VerifyPassedText() {
    return QCoreApplication::translate(
        "ops", "ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。");
}

common::Outcome VerifyDevice(Core& core) {
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 0, core.images.FlashWords - 1);
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        FlashVerifyingText());
    core.operation.ErrorStatus = common::kStatusOk;
    common::Outcome check;
    if (core.operation.VerifyOnly) {
        check = CheckDevice(core);
        if (core.operation.ErrorStatus != common::kStatusOk) {
            common::TraceLine(core, views::Panel::Message, VerifyStoppedText());
            return check;
        }
        core.images.FlashDataWords = core.images.FlashWords;
    } else {
        core.images.FlashDataWords = CompareCount(image::LastUsedFlashWord(core.images));
    }
    Answer answer;
    bool flashDiffers = false;
    bool goOn = false;
    const common::Outcome flash = VerifyFlash(core, answer, flashDiffers, goOn);
    if (!goOn) return common::Followed(check, flash);
    // ErrorStatus is not cleared first: after a flash-phase failure the EEPROM phase's "A" fails
    // and ends the verify, so that the failure report is not followed by a verdict.
    bool eepromDiffers = false;
    const common::Outcome eeprom = VerifyEeprom(core, answer, eepromDiffers);
    if (!flash.ok()) return common::Followed(check, flash);
    if (!eeprom.ok()) return common::Followed(check, eeprom);
    return common::Followed(check, GiveVerdict(core, flashDiffers, eepromDiffers));
}

}  // namespace ops
