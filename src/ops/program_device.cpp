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
#include "ops/check_device.h"
#include "ops/verify_device.h"

namespace ops {

namespace {

ui::Core& st() { return app::state(); }

const QString kFlashProgramming = QStringLiteral("フラッシュプログラムメモリ プログラム中.....");

// How many words (or bytes) to program up to the last used one (-1: none used). A program that
// uses word 0 alone is written as words 0 and 1.
std::int32_t ProgramCount(int lastUsed) { return (lastUsed == 0 ? 1 : lastUsed) + 1; }

// One address run from word 0: the board advances the address after every word, so blank words
// inside the range are written too.
void WriteFlashWords() {
    ui::Core& s = st();
    const devices::DeviceEntry* device = s.selection.SelectedDevice;
    const bool wordWrite = device && device->flashWrite == devices::FlashWrite::WordCommand;
    for (std::int32_t w = 0; w < s.images.FlashDataWords; ++w) {
        image::ShowProgress(app::state(), image::ProgressBar::On, 0, w,
                            s.images.FlashDataWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (wordWrite)
            link::WriteProgramWordTiny26(app::state(), s.images.FlashImage[high],
                                         s.images.FlashImage[high + 1], s.operation.ErrorStatus);
        else
            link::WriteProgramWord(app::state(), s.images.FlashImage[high],
                                   s.images.FlashImage[high + 1], s.operation.ErrorStatus);
        if (BoardFellSilent()) return;
    }
}

// The chip was erased before, so bytes of 0xFF cost no exchange.
void WriteEepromBytes() {
    ui::Core& s = st();
    for (std::int32_t b = 0; b < s.images.EepromBytes; ++b) {
        image::ShowProgress(app::state(), image::ProgressBar::On, 0, b, s.images.EepromBytes - 1);
        const std::uint8_t value = s.images.EepromImage[static_cast<std::size_t>(b)];
        if (value == 0xFF) continue;
        link::SelectAddress(app::state(), b, s.operation.ErrorStatus);
        if (BoardFellSilent()) return;
        link::WriteDataByte(app::state(), value, s.operation.ErrorStatus);
        if (BoardFellSilent()) return;
    }
}

// Returns false when the board refused AVR mode: the operation then ends without a word.
bool ProgramFlash() {
    ui::Core& s = st();
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) return false;
    app::ShowMessage(app::state(), app::MessageLayout::Progress, kFlashProgramming);
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    link::SelectAddress(app::state(), 0, s.operation.ErrorStatus);
    WriteFlashWords();
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("フラッシュプログラムメモリ プログラム失敗"));
    } else {
        image::WriteFlashDump(app::state());
        image::ShowFlashDump(app::state());
        app::CloseMessage(app::state());
    }
    return true;
}

bool ProgramEeprom() {
    ui::Core& s = st();
    s.operation.ErrorStatus = app::kStatusOk;
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) return false;
    app::ShowMessage(app::state(), app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中....."));
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    WriteEepromBytes();
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム失敗"));
    } else {
        image::WriteEepromDump(app::state());
        image::ShowEepromDump(app::state());
        app::CloseMessage(app::state());
    }
    return true;
}

}  // namespace

void ProgramDevice() {
    ui::Core& s = st();
    image::ShowProgress(app::state(), image::ProgressBar::On, 0, 0, s.images.FlashWords - 1);
    app::ShowMessage(app::state(), app::MessageLayout::Progress, kFlashProgramming);
    const int lastWord = image::LastUsedFlashWord(app::state());
    const int lastByte = image::LastUsedEepromByte(app::state());
    if (lastWord < 0 && lastByte < 0) {
        const QString blank = QStringLiteral("全てのメモリは消去されました。");
        app::ShowMessage(app::state(), app::MessageLayout::Result, blank);
        app::TraceLine(app::state(), views::Panel::Message, blank);
        return;
    }
    s.operation.ErrorStatus = app::kStatusOk;
    s.images.FlashDataWords = ProgramCount(lastWord);
    s.images.EepromDataBytes = ProgramCount(lastByte);

    CheckDevice();
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::TraceLine(app::state(), views::Panel::Message, kProgrammingStopped);
        app::ShowCommError(app::state());
        return;
    }
    if (!ProgramFlash()) return;
    if (!ProgramEeprom()) return;
    VerifyDevice();
}

}  // namespace ops
