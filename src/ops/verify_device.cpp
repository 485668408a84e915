#include "ops/verify_device.h"

#include <cstdint>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "image/progress.h"
#include "image/used_size.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/check_device.h"
#include "ops/verify_report.h"
#include "views/message_dialog.h"

namespace ops {

namespace {

ui::Core& st() { return app::state(); }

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

// Returns whether any word differs.
bool CompareFlash(Answer& answer) {
    ui::Core& s = st();
    bool differs = false;
    for (std::int32_t w = 0; w < s.images.FlashDataWords; ++w) {
        image::ShowProgress(app::state(), image::ProgressBar::On, 0, w,
                            s.images.FlashDataWords - 1);
        link::ReadProgramWord(app::state(), answer.high, answer.low, s.operation.ErrorStatus);
        if (BoardFellSilent()) break;
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (s.images.FlashImage[high] != answer.high ||
            s.images.FlashImage[high + 1] != answer.low) {
            WriteFlashDifference(w, Word(s.images.FlashImage[high], s.images.FlashImage[high + 1]),
                                 Word(answer.high, answer.low));
            differs = true;
        }
    }
    return differs;
}

// Returns whether any byte differs.
bool CompareEeprom(Answer& answer) {
    ui::Core& s = st();
    bool differs = false;
    for (std::int32_t b = 0; b < s.images.EepromDataBytes; ++b) {
        image::ShowProgress(app::state(), image::ProgressBar::On, 0, b,
                            s.images.EepromDataBytes - 1);
        link::SelectAddress(app::state(), b, s.operation.ErrorStatus);
        if (BoardFellSilent()) break;
        link::ReadDataByte(app::state(), answer.low, s.operation.ErrorStatus);
        if (BoardFellSilent()) break;
        const std::uint8_t original = s.images.EepromImage[static_cast<std::size_t>(b)];
        if (original != answer.low) {
            WriteEepromDifference(b, original, answer.low);
            differs = true;
        }
    }
    return differs;
}

// The verdict table: index bit 1 = flash differs, bit 0 = EEPROM differs.
const QString kVerdicts[] = {
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK"),
    QStringLiteral("ベリファイ　FLASH : OK / EEPROM : NG"),
    QStringLiteral("ベリファイ　FLASH : NG / EEPROM : OK"),
    QStringLiteral("ベリファイ　FLASH : NG / EEPROM : NG"),
};

void GiveVerdict(bool flashDiffers, bool eepromDiffers) {
    if (!flashDiffers && !eepromDiffers) {
        app::TraceLine(
            app::state(), views::Panel::Message,
            QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。"));
        app::ShowMessage(app::state(), app::MessageLayout::Result, kVerdicts[0]);
        app::YieldOnce(app::state());
        app::CloseMessage(app::state());
        return;
    }
    ShowVerifyReport();
    app::ShowResult(app::state(), kVerdicts[(flashDiffers ? 2 : 0) + (eepromDiffers ? 1 : 0)]);
    st().services.views.message->focusOk();
}

}  // namespace

void VerifyDevice() {
    ui::Core& s = st();
    image::ShowProgress(app::state(), image::ProgressBar::On, 0, 0, s.images.FlashWords - 1);
    app::ShowMessage(app::state(), app::MessageLayout::Progress, kFlashVerifying);
    s.operation.ErrorStatus = app::kStatusOk;
    if (s.operation.VerifyOnly) {
        CheckDevice();
        if (s.operation.ErrorStatus != app::kStatusOk) {
            app::TraceLine(app::state(), views::Panel::Message, kVerifyStopped);
            return;
        }
        s.images.FlashDataWords = s.images.FlashWords;
    } else {
        s.images.FlashDataWords = CompareCount(image::LastUsedFlashWord(app::state()));
    }
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) return;

    app::ShowMessage(app::state(), app::MessageLayout::Progress, kFlashVerifying);
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    link::SelectAddress(app::state(), 0, s.operation.ErrorStatus);
    OpenVerifyReport();
    Answer answer;
    const bool flashDiffers = CompareFlash(answer);
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk)
        app::ShowResult(app::state(), QStringLiteral("フラッシュメモリ ベリファイ失敗"));

    // The flag is not cleared first: after a flash-phase failure the verify ends here, so that
    // its failure report is not followed by a verdict.
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        CloseVerifyReport();
        return;
    }
    app::ShowMessage(app::state(), app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ ベリファイ中....."));
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    WriteEepromHeader();
    s.images.EepromDataBytes = s.operation.VerifyOnly
                                   ? s.images.EepromBytes
                                   : CompareCount(image::LastUsedEepromByte(app::state()));
    const bool eepromDiffers = CompareEeprom(answer);
    CloseVerifyReport();
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("ベリファイ　通信エラー"));
        return;
    }
    GiveVerdict(flashDiffers, eepromDiffers);
}

}  // namespace ops
