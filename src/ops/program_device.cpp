#include "ops/program_device.h"

#include <cstdint>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "image/dumps.h"
#include "image/progress.h"
#include "image/used_size.h"
#include "link/commands.h"
#include "ops/board_silence.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/verify_device.h"

namespace ops {

namespace {

const QString kFlashProgramming = QStringLiteral("フラッシュプログラムメモリ プログラム中.....");

// How many words (or bytes) to program up to the last used one (-1: none used). A program that
// uses word 0 alone is written as words 0 and 1.
std::int32_t ProgramCount(int lastUsed) { return (lastUsed == 0 ? 1 : lastUsed) + 1; }

// One address run from word 0: the board advances the address after every word, so blank words
// inside the range are written too.
UserStop WriteFlashWords(Core& core) {
    const devices::DeviceEntry* device = core.selection.SelectedDevice;
    const bool wordWrite = device && device->flashWrite == devices::FlashWrite::WordCommand;
    for (std::int32_t w = 0; w < core.images.FlashDataWords; ++w) {
        if (const UserStop stop = StopBefore(core, StoppedStep::ProgramFlash, w)) return stop;
        image::ShowProgress(core, image::ProgressBar::On, 0, w, core.images.FlashDataWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (wordWrite)
            link::WriteProgramWordTiny26(core, core.images.FlashImage[high],
                                         core.images.FlashImage[high + 1],
                                         core.operation.ErrorStatus);
        else
            link::WriteProgramWord(core, core.images.FlashImage[high],
                                   core.images.FlashImage[high + 1], core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
    }
    return {};
}

// The chip was erased before, so bytes of 0xFF cost no exchange.
UserStop WriteEepromBytes(Core& core) {
    for (std::int32_t b = 0; b < core.images.EepromBytes; ++b) {
        if (const UserStop stop = StopBefore(core, StoppedStep::ProgramEeprom, b)) return stop;
        image::ShowProgress(core, image::ProgressBar::On, 0, b, core.images.EepromBytes - 1);
        const std::uint8_t value = core.images.EepromImage[static_cast<std::size_t>(b)];
        if (value == 0xFF) continue;
        link::SelectAddress(core, b, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
        link::WriteDataByte(core, value, core.operation.ErrorStatus);
        if (BoardFellSilent(core)) break;
    }
    return {};
}

// Returns false when the operation ends here: the board refused AVR mode (without a word), or
// the user stopped it.
bool ProgramFlash(Core& core) {
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) return false;
    app::ShowMessage(core, app::MessageLayout::Progress, kFlashProgramming);
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    link::SelectAddress(core, 0, core.operation.ErrorStatus);
    const UserStop stop = WriteFlashWords(core);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    if (stop) {
        ReportCancelled(core, *stop);
        return false;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("フラッシュプログラムメモリ プログラム失敗"));
    } else {
        image::WriteFlashDump(core);
        image::ShowFlashDump(core);
        app::CloseMessage(core);
    }
    return true;
}

bool ProgramEeprom(Core& core) {
    core.operation.ErrorStatus = app::kStatusOk;
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) return false;
    app::ShowMessage(core, app::MessageLayout::Progress,
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中....."));
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    const UserStop stop = WriteEepromBytes(core);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    if (stop) {
        ReportCancelled(core, *stop);
        return false;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム失敗"));
    } else {
        image::WriteEepromDump(core);
        image::ShowEepromDump(core);
        app::CloseMessage(core);
    }
    return true;
}

}  // namespace

void ProgramDevice(Core& core) {
    image::ShowProgress(core, image::ProgressBar::On, 0, 0, core.images.FlashWords - 1);
    app::ShowMessage(core, app::MessageLayout::Progress, kFlashProgramming);
    const int lastWord = image::LastUsedFlashWord(core);
    const int lastByte = image::LastUsedEepromByte(core);
    if (lastWord < 0 && lastByte < 0) {
        const QString blank = QStringLiteral("全てのメモリは消去されました。");
        app::ShowMessage(core, app::MessageLayout::Result, blank);
        app::TraceLine(core, views::Panel::Message, blank);
        return;
    }
    core.operation.ErrorStatus = app::kStatusOk;
    core.images.FlashDataWords = ProgramCount(lastWord);
    core.images.EepromDataBytes = ProgramCount(lastByte);
    // Asked for during the erase, which has run to its end: nothing of the program is written.
    if (const UserStop stop = StopBefore(core, StoppedStep::ProgramFlash, 0)) {
        ReportCancelled(core, *stop);
        return;
    }

    CheckDevice(core);
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::TraceLine(core, views::Panel::Message, kProgrammingStopped);
        app::ShowCommError(core);
        return;
    }
    if (!ProgramFlash(core)) return;
    if (!ProgramEeprom(core)) return;
    VerifyDevice(core);
}

}  // namespace ops
