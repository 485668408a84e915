#include "ops/read_device.h"

#include <QCoreApplication>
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
#include "ops/programming_mode.h"

using namespace mireth;

namespace ops {

namespace {

QString FlashReadingText() {
    return QCoreApplication::translate("ops", "フラッシュプログラムメモリ　読出し中.....");
}

// `wordMissing` is set when a program word did not arrive: the read then ends where it is, the
// board left in programming mode and the dialog showing its progress note. `received` ends holding
// the low byte of the last word read.
UserStop ReadFlashWords(devices::Core& core, std::uint8_t& received, bool& wordMissing) {
    for (std::int32_t w = 0; w < core.images.FlashWords; ++w) {
        if (const UserStop stop = StopBefore(core.operation, StoppedStep::ReadFlash, w))
            return stop;
        image::ShowProgress(*core.services.views.message, *core.services.clock,
                            image::ProgressBar::On, 0, w, core.images.FlashWords - 1);
        const std::size_t high = static_cast<std::size_t>(2 * w);
        link::ReadProgramWord(core, core.images.FlashImage[high], core.images.FlashImage[high + 1],
                              core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) {
            wordMissing = true;
            return std::nullopt;
        }
        received = core.images.FlashImage[high + 1];
    }
    return std::nullopt;
}

UserStop ReadEepromBytes(devices::Core& core, std::uint8_t& received) {
    for (std::int32_t b = 0; b < core.images.EepromBytes; ++b) {
        if (const UserStop stop = StopBefore(core.operation, StoppedStep::ReadEeprom, b))
            return stop;
        image::ShowProgress(*core.services.views.message, *core.services.clock,
                            image::ProgressBar::On, 0, b, core.images.EepromBytes - 1);
        link::SelectAddress(core, b, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
        // A failed "d" leaves the byte received last.
        link::ReadDataByte(core, received, core.operation.ErrorStatus);
        if (BoardFellSilent(core.operation, core.session, *core.services.clock)) break;
        core.images.EepromImage[static_cast<std::size_t>(b)] = received;
    }
    return {};
}

}  // namespace

common::Outcome ReadDevice(devices::Core& core) {
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        FlashReadingText());
    core.operation.ErrorStatus = common::kStatusOk;
    const common::Outcome check = CheckDevice(core);
    if (core.operation.ErrorStatus != common::kStatusOk) {
        common::TraceLine(core, views::Panel::Message,
                          QCoreApplication::translate("ops", "リードを中止しました。"));
        return check;
    }
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 0, core.images.FlashWords - 1);
    std::uint8_t received = 0;
    const PhaseRun flash = RunInProgrammingMode(core, FlashReadingText(), [&] {
        if (core.operation.ErrorStatus != common::kStatusOk) {
            common::ShowCommError(*core.services.views.message);
            return LoopEnd{.abandoned = true};
        }
        link::SelectAddress(core, 0, core.operation.ErrorStatus);
        bool wordMissing = false;
        const UserStop stop = ReadFlashWords(core, received, wordMissing);
        return LoopEnd{.stop = stop, .abandoned = wordMissing};
    });
    // The words read so far stay in the image and the dump stays as it was, as after a failure.
    const common::Outcome flashFailure =
        PhaseOutcome(core, flash, common::Phase::ReadFlash,
                     QCoreApplication::translate("ops", "フラッシュプログラムメモリ 読出し失敗"));
    if (flash.end != PhaseEnd::Done && flash.end != PhaseEnd::Failed)
        return common::Followed(check, flashFailure);
    if (flash.end == PhaseEnd::Done) {
        image::WriteFlashDump(core);
        image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    }

    core.operation.ErrorStatus = common::kStatusOk;
    const PhaseRun eeprom = RunInProgrammingMode(
        core, QCoreApplication::translate("ops", "ＥＥＰＲＯＭデータメモリ 読出し中....."),
        [&] { return LoopEnd{.stop = ReadEepromBytes(core, received)}; });
    // A refused "A" adds nothing to a failure of the flash phase.
    if (eeprom.end == PhaseEnd::NoAvrMode && !flashFailure.ok())
        return common::Followed(check, flashFailure);
    if (eeprom.end != PhaseEnd::Done)
        return common::Followed(
            check, PhaseOutcome(
                       core, eeprom, common::Phase::ReadEeprom,
                       QCoreApplication::translate("ops", "ＥＥＰＲＯＭデータメモリ 読出し失敗")));
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    core.services.views.message->close();
    return common::Followed(check, flashFailure);
}

}  // namespace ops
