#include "ops/read_device.h"

#include <cstdint>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "image/dumps.h"
#include "image/progress.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/check_device.h"

namespace ops {

namespace {

ui::Core& st() { return app::state(); }

const QString kFlashReading = QStringLiteral("フラッシュプログラムメモリ　読出し中.....");

// Returns false when a program word did not arrive: the read then ends where it is, the board
// left in programming mode and the dialog showing its progress note. `received` ends holding the
// low byte of the last word read.
bool ReadFlashWords(std::uint8_t& received) {
    ui::Core& s = st();
    for (std::int32_t w = 0; w < s.images.FlashWords; ++w) {
        image::ShowProgress(app::state(), image::ProgressBar::On, 0, w, s.images.FlashWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        link::ReadProgramWord(app::state(), s.images.FlashImage[high],
                              s.images.FlashImage[high + 1], s.operation.ErrorStatus);
        if (BoardFellSilent()) return false;
        received = s.images.FlashImage[high + 1];
    }
    return true;
}

void ReadEepromBytes(std::uint8_t& received) {
    ui::Core& s = st();
    for (std::int32_t b = 0; b < s.images.EepromBytes; ++b) {
        image::ShowProgress(app::state(), image::ProgressBar::On, 0, b, s.images.EepromBytes - 1);
        link::SelectAddress(app::state(), b, s.operation.ErrorStatus);
        if (BoardFellSilent()) return;
        // A failed "d" leaves the byte received last.
        link::ReadDataByte(app::state(), received, s.operation.ErrorStatus);
        if (BoardFellSilent()) return;
        s.images.EepromImage[static_cast<std::size_t>(b)] = received;
    }
}

}  // namespace

void ReadDevice() {
    ui::Core& s = st();
    app::ShowMessage(app::state(), app::MessageLayout::Progress, kFlashReading);
    s.operation.ErrorStatus = app::kStatusOk;
    CheckDevice();
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::TraceLine(app::state(), views::Panel::Message,
                       QStringLiteral("リードを中止しました。"));
        return;
    }
    image::ShowProgress(app::state(), image::ProgressBar::On, 0, 0, s.images.FlashWords - 1);
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::state(), app::MessageLayout::Progress, kFlashReading);
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowCommError(app::state());
        return;
    }
    link::SelectAddress(app::state(), 0, s.operation.ErrorStatus);
    std::uint8_t received = 0;
    if (!ReadFlashWords(received)) return;
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("フラッシュプログラムメモリ 読出し失敗"));
    } else {
        image::WriteFlashDump(app::state());
        image::ShowFlashDump(app::state());
    }

    s.operation.ErrorStatus = app::kStatusOk;
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::state(), app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し中....."));
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    ReadEepromBytes(received);
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し失敗"));
        return;
    }
    image::WriteEepromDump(app::state());
    image::ShowEepromDump(app::state());
    app::CloseMessage(app::state());
}

}  // namespace ops
