#include "ops/program_device.h"

#include <cstdint>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "image/dumps.h"
#include "image/progress.h"
#include "image/used_size.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/cancel_request.h"
#include "ops/check_device.h"
#include "ops/verify_device.h"

namespace ops {

namespace {

SharedState& st() { return app::state(); }

const QString kFlashProgramming = QStringLiteral("フラッシュプログラムメモリ プログラム中.....");

// How many words (or bytes) to program up to the last used one (-1: none used). A program that
// uses word 0 alone is written as words 0 and 1.
std::int32_t ProgramCount(int lastUsed) { return (lastUsed == 0 ? 1 : lastUsed) + 1; }

// One address run from word 0: the board advances the address after every word, so blank words
// inside the range are written too.
void WriteFlashWords() {
    SharedState& s = st();
    const devices::DeviceEntry* device = s.SelectedDevice.entry;
    const bool wordWrite = device && device->flashWrite == devices::FlashWrite::WordCommand;
    for (std::int32_t w = 0; w < s.FlashDataWords; ++w) {
        if (CancelledAtWord()) return;
        image::ShowProgress(image::ProgressBar::On, 0, w, s.FlashDataWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (wordWrite)
            link::WriteProgramWordTiny26(s.FlashImage[high], s.FlashImage[high + 1], s.ErrorStatus);
        else
            link::WriteProgramWord(s.FlashImage[high], s.FlashImage[high + 1], s.ErrorStatus);
        if (BoardFellSilent()) return;
    }
}

// The chip was erased before, so bytes of 0xFF cost no exchange.
void WriteEepromBytes() {
    SharedState& s = st();
    for (std::int32_t b = 0; b < s.EepromBytes; ++b) {
        if (CancelledAtWord()) return;
        image::ShowProgress(image::ProgressBar::On, 0, b, s.EepromBytes - 1);
        const std::uint8_t value = s.EepromImage[static_cast<std::size_t>(b)];
        if (value == 0xFF) continue;
        link::SelectAddress(b, s.ErrorStatus);
        if (BoardFellSilent()) return;
        link::WriteDataByte(value, s.ErrorStatus);
        if (BoardFellSilent()) return;
    }
}

// Returns false when the board refused AVR mode: the operation then ends without a word.
bool ProgramFlash() {
    SharedState& s = st();
    link::AvrExtend(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) return false;
    app::ShowMessage(app::MessageLayout::Progress, kFlashProgramming);
    link::EnterProgrammingMode(s.ErrorStatus);
    link::SelectAddress(0, s.ErrorStatus);
    WriteFlashWords();
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("フラッシュプログラムメモリ プログラム失敗"));
    } else {
        image::WriteFlashDump();
        image::ShowFlashDump();
        app::CloseMessage();
    }
    return true;
}

bool ProgramEeprom() {
    SharedState& s = st();
    s.ErrorStatus = app::kStatusOk;
    link::AvrExtend(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) return false;
    app::ShowMessage(app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中....."));
    link::EnterProgrammingMode(s.ErrorStatus);
    WriteEepromBytes();
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム失敗"));
    } else {
        image::WriteEepromDump();
        image::ShowEepromDump();
        app::CloseMessage();
    }
    return true;
}

}  // namespace

void ProgramDevice() {
    SharedState& s = st();
    image::ShowProgress(image::ProgressBar::On, 0, 0, s.FlashWords - 1);
    app::ShowMessage(app::MessageLayout::Progress, kFlashProgramming);
    const int lastWord = image::LastUsedFlashWord();
    const int lastByte = image::LastUsedEepromByte();
    if (lastWord < 0 && lastByte < 0) {
        const QString blank = QStringLiteral("全てのメモリは消去されました。");
        app::ShowMessage(app::MessageLayout::Result, blank);
        app::TraceLine(views::Panel::Message, blank);
        return;
    }
    s.ErrorStatus = app::kStatusOk;
    s.FlashDataWords = ProgramCount(lastWord);
    s.EepromDataBytes = ProgramCount(lastByte);

    CheckDevice();
    if (s.ErrorStatus != app::kStatusOk) {
        app::TraceLine(views::Panel::Message, kProgrammingStopped);
        app::ShowCommError();
        return;
    }
    if (!ProgramFlash()) return;
    if (!ProgramEeprom()) return;
    VerifyDevice();
}

}  // namespace ops
