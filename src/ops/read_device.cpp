#include "ops/read_device.h"

#include <cstdint>

#include "common/cancel_request.h"
#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "image/dumps.h"
#include "image/progress.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/cancel.h"
#include "ops/check_device.h"

namespace ops {

namespace {

SharedState& st() { return app::state(); }

const QString kFlashReading = QStringLiteral("フラッシュプログラムメモリ　読出し中.....");

// Returns false when a program word did not arrive: the read then ends where it is, the board
// left in programming mode and the dialog showing its progress note. `received` ends holding the
// low byte of the last word read; `stop` receives the word the user stopped at.
bool ReadFlashWords(std::uint8_t& received, UserStop& stop) {
    SharedState& s = st();
    for (std::int32_t w = 0; w < s.FlashWords; ++w) {
        if (app::CancelRequested()) {
            stop = w;
            break;
        }
        image::ShowProgress(image::ProgressBar::On, 0, w, s.FlashWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        link::ReadProgramWord(s.FlashImage[high], s.FlashImage[high + 1], s.ErrorStatus);
        if (BoardFellSilent()) return false;
        received = s.FlashImage[high + 1];
    }
    return true;
}

UserStop ReadEepromBytes(std::uint8_t& received) {
    SharedState& s = st();
    for (std::int32_t b = 0; b < s.EepromBytes; ++b) {
        if (app::CancelRequested()) return b;
        image::ShowProgress(image::ProgressBar::On, 0, b, s.EepromBytes - 1);
        link::SelectAddress(b, s.ErrorStatus);
        if (BoardFellSilent()) break;
        // A failed "d" leaves the byte received last.
        link::ReadDataByte(received, s.ErrorStatus);
        if (BoardFellSilent()) break;
        s.EepromImage[static_cast<std::size_t>(b)] = received;
    }
    return {};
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
    UserStop stop;
    if (!ReadFlashWords(received, stop)) return;
    link::LeaveProgrammingMode(s.ErrorStatus);
    // The words read so far stay in the image and the dump stays as it was, as after a failure.
    if (stop) {
        ReportCancelled(StoppedStep::ReadFlash, *stop);
        return;
    }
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
    stop = ReadEepromBytes(received);
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (stop) {
        ReportCancelled(StoppedStep::ReadEeprom, *stop);
        return;
    }
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("ＥＥＰＲＯＭデータメモリ 読出し失敗"));
        return;
    }
    image::WriteEepromDump();
    image::ShowEepromDump();
    app::CloseMessage();
}

}  // namespace ops
