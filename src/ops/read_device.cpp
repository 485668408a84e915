#include "ops/read_device.h"

#include <cstdint>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "image/dumps.h"
#include "image/progress.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/cancel.h"
#include "ops/check_device.h"

namespace ops {

namespace {

const QString kFlashReading = QStringLiteral("フラッシュプログラムメモリ　読出し中.....");

// `wordMissing` is set when a program word did not arrive: the read then ends where it is, the
// board left in programming mode and the dialog showing its progress note. `received` ends holding
// the low byte of the last word read.
UserStop ReadFlashWords(Core& core, std::uint8_t& received, bool& wordMissing) {
    for (std::int32_t w = 0; w < core.images.FlashWords; ++w) {
        if (const UserStop stop = StopBefore(core, StoppedStep::ReadFlash, w)) return stop;
        image::ShowProgress(core, image::ProgressBar::On, 0, w, core.images.FlashWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        link::ReadProgramWord(core, core.images.FlashImage[high], core.images.FlashImage[high + 1],
                              core.operation.ErrorStatus);
        if (BoardFellSilent(core)) {
            wordMissing = true;
            return std::nullopt;
        }
        received = core.images.FlashImage[high + 1];
    }
    return std::nullopt;
}

UserStop ReadEepromBytes(Core& core, std::uint8_t& received) {
    for (std::int32_t b = 0; b < core.images.EepromBytes; ++b) {
        if (const UserStop stop = StopBefore(core, StoppedStep::ReadEeprom, b)) return stop;
        image::ShowProgress(core, image::ProgressBar::On, 0, b, core.images.EepromBytes - 1);
        link::SelectAddress(core, b, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
        // A failed "d" leaves the byte received last.
        link::ReadDataByte(core, received, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
        core.images.EepromImage[static_cast<std::size_t>(b)] = received;
    }
    return {};
}

}  // namespace

void ReadDevice(Core& core) {
    app::ShowMessage(core, app::MessageLayout::Progress, kFlashReading);
    core.operation.ErrorStatus = app::kStatusOk;
    CheckDevice(core);
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::TraceLine(core, views::Panel::Message, QStringLiteral("リードを中止しました。"));
        return;
    }
    image::ShowProgress(core, image::ProgressBar::On, 0, 0, core.images.FlashWords - 1);
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(core, app::MessageLayout::Progress, kFlashReading);
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowCommError(core);
        return;
    }
    link::SelectAddress(core, 0, core.operation.ErrorStatus);
    std::uint8_t received = 0;
    bool wordMissing = false;
    const UserStop flashStop = ReadFlashWords(core, received, wordMissing);
    if (wordMissing) return;
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    // The words read so far stay in the image and the dump stays as it was, as after a failure.
    if (flashStop) {
        ReportCancelled(core, *flashStop);
        return;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("フラッシュプログラムメモリ 読出し失敗"));
    } else {
        image::WriteFlashDump(core);
        image::ShowFlashDump(core);
    }

    core.operation.ErrorStatus = app::kStatusOk;
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(core, app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し中....."));
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    const UserStop eepromStop = ReadEepromBytes(core, received);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    if (eepromStop) {
        ReportCancelled(core, *eepromStop);
        return;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し失敗"));
        return;
    }
    image::WriteEepromDump(core);
    image::ShowEepromDump(core);
    app::CloseMessage(core);
}

}  // namespace ops
