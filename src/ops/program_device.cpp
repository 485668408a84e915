#include "ops/program_device.h"

#include <QCoreApplication>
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
#include "ops/programming_mode.h"
#include "ops/verify_device.h"

using namespace mireth;

namespace ops {

namespace {

QString FlashProgrammingText() {
    return QCoreApplication::translate("ops", "フラッシュプログラムメモリ プログラム中.....");
}

// How many words (or bytes) to program up to the last used one (-1: none used). A program that
// uses word 0 alone is written as words 0 and 1.
std::int32_t ProgramCount(int lastUsed) { return (lastUsed == 0 ? 1 : lastUsed) + 1; }

// One address run from word 0: the board advances the address after every word, so blank words
// inside the range are written too.
UserStop WriteFlashWords(devices::Core& core) {
    const devices::DeviceEntry* device = core.selection.SelectedDevice;
    const bool wordWrite = device && device->flashWrite == devices::FlashWrite::WordCommand;
    for (std::int32_t w = 0; w < core.images.FlashDataWords; ++w) {
        if (const UserStop stop = StopBefore(core.operation, StoppedStep::ProgramFlash, w))
            return stop;
        image::ShowProgress(*core.services.views.message, *core.services.clock,
                            image::ProgressBar::On, 0, w, core.images.FlashDataWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        if (wordWrite)
            link::WriteProgramWordTiny26(core, core.images.FlashImage[high],
                                         core.images.FlashImage[high + 1],
                                         core.operation.ErrorStatus);
        else
            link::WriteProgramWord(core, core.images.FlashImage[high],
                                   core.images.FlashImage[high + 1], core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
    }
    return {};
}

// The chip was erased before, so bytes of 0xFF cost no exchange.
UserStop WriteEepromBytes(devices::Core& core) {
    for (std::int32_t b = 0; b < core.images.EepromBytes; ++b) {
        if (const UserStop stop = StopBefore(core.operation, StoppedStep::ProgramEeprom, b))
            return stop;
        image::ShowProgress(*core.services.views.message, *core.services.clock,
                            image::ProgressBar::On, 0, b, core.images.EepromBytes - 1);
        const std::uint8_t value = core.images.EepromImage[static_cast<std::size_t>(b)];
        if (value == 0xFF) continue;
        link::SelectAddress(core, b, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
        link::WriteDataByte(core, value, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
    }
    return {};
}

// The flash phase's outcome. `goOn` is set when the operation goes on after it: after a failure
// too, so that the EEPROM phase and the verify still run and the verify report shows what the
// chip holds.
common::Outcome ProgramFlash(devices::Core& core, bool& goOn) {
    const PhaseRun run = RunInProgrammingMode(core, FlashProgrammingText(), [&core] {
        link::SelectAddress(core, 0, core.operation.ErrorStatus);
        return LoopEnd{.stop = WriteFlashWords(core)};
    });
    goOn = run.end == PhaseEnd::Done || run.end == PhaseEnd::Failed;
    if (run.end != PhaseEnd::Done)
        return PhaseOutcome(
            core, run, common::Phase::ProgramFlash,
            QCoreApplication::translate("ops", "フラッシュプログラムメモリ プログラム失敗"));
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    core.services.views.message->close();
    return {};
}

common::Outcome ProgramEeprom(devices::Core& core, bool& goOn) {
    core.operation.ErrorStatus = common::kStatusOk;
    const PhaseRun run = RunInProgrammingMode(
        core, QCoreApplication::translate("ops", "ＥＥＰＲＯＭデータメモリ プログラム中....."),
        [&core] { return LoopEnd{.stop = WriteEepromBytes(core)}; });
    goOn = run.end == PhaseEnd::Done || run.end == PhaseEnd::Failed;
    if (run.end != PhaseEnd::Done)
        return PhaseOutcome(
            core, run, common::Phase::ProgramEeprom,
            QCoreApplication::translate("ops", "ＥＥＰＲＯＭデータメモリ プログラム失敗"));
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    core.services.views.message->close();
    return {};
}

// A phase that failed stays the outcome of the whole program; the verify after it adds what the
// chip holds.
common::Outcome Judged(const common::Outcome& flash, const common::Outcome& eeprom,
                       common::Outcome verify) {
    const common::Outcome& failed = !flash.ok() ? flash : eeprom;
    if (failed.ok() || verify.kind == common::OutcomeKind::Stopped) return verify;
    common::Outcome outcome = failed;
    outcome.differences = std::move(verify.differences);
    return outcome;
}

}  // namespace

QString ProgrammingStoppedText() {
    return QCoreApplication::translate("ops", "プログラミングを中止しました。");
}

common::Outcome ProgramDevice(Core& core) {
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 0, core.images.FlashWords - 1);
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        FlashProgrammingText());
    const int lastWord = image::LastUsedFlashWord(core.images);
    const int lastByte = image::LastUsedEepromByte(core.images);
    if (lastWord < 0 && lastByte < 0) {
        const QString blank = QCoreApplication::translate("ops", "全てのメモリは消去されました。");
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            blank);
        common::TraceLine(core, views::Panel::Message, blank);
        return {.kind = common::OutcomeKind::NothingToDo, .message = blank};
    }
    core.operation.ErrorStatus = common::kStatusOk;
    core.images.FlashDataWords = ProgramCount(lastWord);
    core.images.EepromDataBytes = ProgramCount(lastByte);
    // Asked for during the erase, which has run to its end: nothing of the program is written.
    if (const UserStop stop = StopBefore(core.operation, StoppedStep::ProgramFlash, 0))
        return ReportCancelled(core, *stop);

    const common::Outcome check = CheckDevice(core);
    if (core.operation.ErrorStatus != common::kStatusOk) {
        common::TraceLine(core, views::Panel::Message, ProgrammingStoppedText());
        common::ShowCommError(*core.services.views.message);
        return check;
    }
    bool goOn = false;
    const common::Outcome flash = ProgramFlash(core, goOn);
    if (!goOn) return common::Followed(check, flash);
    const common::Outcome eeprom = ProgramEeprom(core, goOn);
    if (!goOn) return common::Followed(check, eeprom);
    return common::Followed(check, Judged(flash, eeprom, VerifyDevice(core)));
}

}  // namespace ops
