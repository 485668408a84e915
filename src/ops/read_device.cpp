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
#include "ops/cancel_request.h"
#include "ops/check_device.h"

namespace ops {

namespace {

SharedState& st() { return app::state(); }

const QString kFlashReading = QStringLiteral("フラッシュプログラムメモリ　読出し中.....");

// Returns false when a program word did not arrive: the read then ends where it is, the board
// left in programming mode and the dialog showing its progress note. `received` ends holding the
// low byte of the last word read.
bool ReadFlashWords(std::uint8_t& received) {
    SharedState& s = st();
    for (std::int32_t w = 0; w < s.FlashWords; ++w) {
        // A stop asked for ends the phase as a failed one: "L" still goes out.
        if (CancelledAtWord()) break;
        image::ShowProgress(image::ProgressBar::On, 0, w, s.FlashWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        link::ReadProgramWord(s.FlashImage[high], s.FlashImage[high + 1], s.ErrorStatus);
        if (BoardFellSilent()) return false;
        received = s.FlashImage[high + 1];
    }
    return true;
}

void ReadEepromBytes(std::uint8_t& received) {
    SharedState& s = st();
    for (std::int32_t b = 0; b < s.EepromBytes; ++b) {
        if (CancelledAtWord()) return;
        image::ShowProgress(image::ProgressBar::On, 0, b, s.EepromBytes - 1);
        link::SelectAddress(b, s.ErrorStatus);
        if (BoardFellSilent()) return;
        // A failed "d" leaves the byte received last.
        link::ReadDataByte(received, s.ErrorStatus);
        if (BoardFellSilent()) return;
        s.EepromImage[static_cast<std::size_t>(b)] = received;
    }
}

}  // namespace

void ReadDevice() {
    SharedState& s = st();
    app::ShowMessage(app::MessageLayout::Progress, kFlashReading);
    s.ErrorStatus = app::kStatusOk;
    CheckDevice();
    if (s.ErrorStatus != app::kStatusOk) {
        app::TraceLine(views::Panel::Message, QStringLiteral("リードを中止しました。"));
        return;
    }
    image::ShowProgress(image::ProgressBar::On, 0, 0, s.FlashWords - 1);
    link::AvrExtend(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::MessageLayout::Progress, kFlashReading);
    link::EnterProgrammingMode(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowCommError();
        return;
    }
    link::SelectAddress(0, s.ErrorStatus);
    std::uint8_t received = 0;
    if (!ReadFlashWords(received)) return;
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("フラッシュプログラムメモリ 読出し失敗"));
    } else {
        image::WriteFlashDump();
        image::ShowFlashDump();
    }

    s.ErrorStatus = app::kStatusOk;
    link::AvrExtend(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し中....."));
    link::EnterProgrammingMode(s.ErrorStatus);
    ReadEepromBytes(received);
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し失敗"));
        return;
    }
    image::WriteEepromDump();
    image::ShowEepromDump();
    app::CloseMessage();
}

}  // namespace ops
