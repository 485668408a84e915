#include "ops/lock_fuse_read.h"

#include <QCoreApplication>
#include <array>

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "link/reply_wait.h"
#include "ops/board_connection.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/one_command_sequence.h"
#include "ops/programming_mode.h"

using namespace mireth;

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {

void ShowCalibration(devices::Core& core, int count) {
    QString caption;
    for (int i = 0; i < count; ++i) {
        caption +=
            QStringLiteral("0x") +
            common::HexByteText(core.selection.CalibrationBytes[static_cast<std::size_t>(i)]);
        // The ATtiny26L shows its four values each followed by a space.
        if (count > 1) caption += u' ';
    }
    core.services.views.device->showCalibration(caption);
}

// One read of a family's column: the command, then the lists set from its byte whether or not
// the command succeeded. `header` (ATtiny26L only) is traced before the command.
// `read` names the byte the step leaves in the selection.
enum class ReadByte { Fuse, FuseHigh, Lock, LockFuse, Calibration };

struct ReadStep {
    std::optional<OneCommand> sequence{};
    void (*show)(devices::Core&) = nullptr;  // nullptr for the calibration read, shown by its count
    const char* header = nullptr;
    ReadByte read = ReadByte::Fuse;
    int calibrationBytes = 0;  // the calibration values the chip has: shown and noted
};

// The byte a step read, into the outcome's facts.
void NoteRead(const devices::Selection& selection, const ReadStep& step,
              common::LockFuseFacts& facts) {
    switch (step.read) {
        case ReadByte::Fuse:
            facts.fuse = selection.FuseByte;
            break;
        case ReadByte::FuseHigh:
            facts.fuseHigh = selection.FuseByte;
            break;
        case ReadByte::Lock:
            facts.lock = selection.LockByte;
            break;
        case ReadByte::LockFuse:
            facts.lockFuse = selection.LockFuseByte;
            break;
        case ReadByte::Calibration:
            facts.calibration.assign(selection.CalibrationBytes.begin(),
                                     selection.CalibrationBytes.begin() + step.calibrationBytes);
            break;
    }
}

struct FamilyReads {
    LockFuseFamily family;
    std::array<ReadStep, 4> steps;
};

constexpr FamilyReads kReads[] = {
    {LockFuseFamily::Tiny12,
     {{{OneCommand::ReadFuse,
        [](devices::Core& core) { DecodeFuseByte(core, kFuseA, core.selection.FuseByte); }},
       {OneCommand::ReadLock,
        [](devices::Core& core) {
            DecodeLockByte(core.selection, *core.services.views.device, kLockL1Reading,
                           core.selection.LockByte);
        },
        nullptr, ReadByte::Lock},
       {OneCommand::ReadCalibration, nullptr, nullptr, ReadByte::Calibration, 1}}}},
    {LockFuseFamily::Tiny15,
     {{{OneCommand::ReadFuse,
        [](devices::Core& core) { DecodeFuseByte(core, kFuseB, core.selection.FuseByte); }},
       {OneCommand::ReadLock,
        [](devices::Core& core) {
            DecodeLockByte(core.selection, *core.services.views.device, kLockL1Reading,
                           core.selection.LockByte);
        },
        nullptr, ReadByte::Lock},
       {OneCommand::ReadCalibration, nullptr, nullptr, ReadByte::Calibration, 1}}}},
    {LockFuseFamily::Tiny26,
     {{{OneCommand::ReadFuse,
        [](devices::Core& core) { DecodeFuseByte(core, kFuseC, core.selection.FuseByte); },
        "<< Read Fuse Bit >>"},
       {OneCommand::ReadFuseHigh,
        [](devices::Core& core) { DecodeFuseByte(core, kFuseD, core.selection.FuseByte); },
        "<< Read Fuse Hi Bit >>", ReadByte::FuseHigh},
       {OneCommand::ReadLock,
        [](devices::Core& core) {
            DecodeLockByte(core.selection, *core.services.views.device, kLockL2Reading,
                           core.selection.LockByte);
        },
        "<< Read Lock Bit >>", ReadByte::Lock},
       {OneCommand::ReadCalibration, nullptr, "<< Read Calibration Byte >>", ReadByte::Calibration,
        4}}}},
    {LockFuseFamily::Fstrt,
     {{{OneCommand::ReadLockAndFuse,
        [](devices::Core& core) {
            DecodeLockByte(core.selection, *core.services.views.device, kLockEReading,
                           core.selection.LockFuseByte);
            DecodeFuseByte(core, kFuseEFstrt, core.selection.LockFuseByte);
        },
        nullptr, ReadByte::LockFuse}}}},
    {LockFuseFamily::Rcen,
     {{{OneCommand::ReadLockAndFuse,
        [](devices::Core& core) {
            DecodeLockByte(core.selection, *core.services.views.device, kLockEReading,
                           core.selection.LockFuseByte);
            DecodeFuseByte(core, kFuseERcen, core.selection.LockFuseByte);
        },
        nullptr, ReadByte::LockFuse}}}},
    {LockFuseFamily::S4433,
     {{{OneCommand::ReadFuse,
        [](devices::Core& core) { DecodeFuseByte(core, kFuseH, core.selection.FuseByte); }},
       {OneCommand::ReadLock,
        [](devices::Core& core) {
            DecodeLockByte(core.selection, *core.services.views.device, kLockL1Reading,
                           core.selection.LockByte);
        },
        nullptr, ReadByte::Lock}}}},
    {LockFuseFamily::LockOnly, {}},
};

// When the user stops the reads, the lists not yet read keep what they show.
UserStop RunReads(devices::Core& core, LockFuseFamily family, common::LockFuseFacts& facts) {
    for (const FamilyReads& reads : kReads) {
        if (reads.family != family) continue;
        for (const ReadStep& step : reads.steps) {
            if (!step.sequence) break;
            if (const UserStop stop = StopBefore(core.operation, StoppedStep::LockFuseRead))
                return stop;
            if (step.header) {
                common::TraceLine(core, views::Panel::Message, QString());
                common::TraceLine(core, views::Panel::Message, QString::fromLatin1(step.header));
            }
            RunOneCommandSequence(core, *step.sequence);
            if (step.show)
                step.show(core);
            else
                ShowCalibration(core, step.calibrationBytes);
            NoteRead(core.selection, step, facts);
        }
    }
    return std::nullopt;
}
}  // namespace

common::Outcome ReadLockAndFuses(devices::Core& core) {
    common::TraceStartMarker(core);
    const common::Outcome connected = StartConnection(core);
    if (!connected) return connected;
    common::ShowMessage(
        core, *core.services.views.message, common::MessageLayout::Progress,
        QCoreApplication::translate("ops", "Ｌｏｃｋ/Ｆｕｓｅビット 読出し中....."));
    core.operation.ErrorStatus = common::kStatusOk;
    const common::Outcome check = CheckDevice(core);
    if (core.operation.ErrorStatus != common::kStatusOk) {
        const QString mismatch = QCoreApplication::translate(
            "ops", "設定デバイスと、ソケット上のデバイスがミスマッチです。");
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            mismatch);
        common::Outcome refused = check;
        refused.message = mismatch;
        return refused;
    }
    core.operation.ErrorStatus = common::kStatusOk;
    const DeviceEntry* device = core.selection.SelectedDevice;
    if (!device) return check;
    common::LockFuseFacts facts;
    if (const UserStop stop = RunReads(core, device->family, facts))
        return common::Followed(check, ReportCancelled(core, *stop));
    common::Outcome outcome;
    if (core.operation.ErrorStatus != common::kStatusOk) {
        outcome = ReportPhaseFailure(
            core, common::Phase::LockFuseRead,
            QCoreApplication::translate("ops", "Lock/Fuse bit リードに失敗しました。"));
    } else {
        outcome.message =
            QCoreApplication::translate("ops", "Lock/Fuse bit リードが完了しました。");
        common::TraceLine(core, views::Panel::Message, outcome.message);
        core.services.views.message->close();
    }
    outcome.lockFuse = std::move(facts);
    return common::Followed(check, outcome);
}

}  // namespace ops
