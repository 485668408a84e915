#include "ops/lock_fuse_read.h"

#include <array>

#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "link/connect.h"
#include "link/reply_wait.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/one_command_sequence.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {

void ShowCalibration(Core& core, int count) {
    QString caption;
    for (int i = 0; i < count; ++i) {
        caption += QStringLiteral("0x") +
                   app::HexByteText(core.selection.CalibrationBytes[static_cast<std::size_t>(i)]);
        // The ATtiny26L shows its four values each followed by a space.
        if (count > 1) caption += u' ';
    }
    core.services.views.device->showCalibration(caption);
}

// One read of a family's column: the command, then the lists set from its byte whether or not
// the command succeeded. `header` (ATtiny26L only) is traced before the command.
struct ReadStep {
    void (*sequence)(Core&) = nullptr;
    void (*show)(Core&) = nullptr;
    const char* header = nullptr;
};

struct FamilyReads {
    LockFuseFamily family;
    std::array<ReadStep, 4> steps;
};

constexpr FamilyReads kReads[] = {
    {LockFuseFamily::Tiny12,
     {{{ReadFuseSequence,
        [](Core& core) { DecodeFuseByte(core, kFuseA, core.selection.FuseByte); }},
       {ReadLockSequence,
        [](Core& core) { DecodeLockByte(core, kLockL1Reading, core.selection.LockByte); }},
       {ReadCalibrationSequence, [](Core& core) { ShowCalibration(core, 1); }}}}},
    {LockFuseFamily::Tiny15,
     {{{ReadFuseSequence,
        [](Core& core) { DecodeFuseByte(core, kFuseB, core.selection.FuseByte); }},
       {ReadLockSequence,
        [](Core& core) { DecodeLockByte(core, kLockL1Reading, core.selection.LockByte); }},
       {ReadCalibrationSequence, [](Core& core) { ShowCalibration(core, 1); }}}}},
    {LockFuseFamily::Tiny26,
     {{{ReadFuseSequence, [](Core& core) { DecodeFuseByte(core, kFuseC, core.selection.FuseByte); },
        "<< Read Fuse Bit >>"},
       {ReadFuseHighSequence,
        [](Core& core) { DecodeFuseByte(core, kFuseD, core.selection.FuseByte); },
        "<< Read Fuse Hi Bit >>"},
       {ReadLockSequence,
        [](Core& core) { DecodeLockByte(core, kLockL2Reading, core.selection.LockByte); },
        "<< Read Lock Bit >>"},
       {ReadCalibrationSequence, [](Core& core) { ShowCalibration(core, 4); },
        "<< Read Calibration Byte >>"}}}},
    {LockFuseFamily::Fstrt,
     {{{ReadLockAndFuseSequence,
        [](Core& core) {
            DecodeLockByte(core, kLockEReading, core.selection.LockFuseByte);
            DecodeFuseByte(core, kFuseEFstrt, core.selection.LockFuseByte);
        }}}}},
    {LockFuseFamily::Rcen,
     {{{ReadLockAndFuseSequence,
        [](Core& core) {
            DecodeLockByte(core, kLockEReading, core.selection.LockFuseByte);
            DecodeFuseByte(core, kFuseERcen, core.selection.LockFuseByte);
        }}}}},
    {LockFuseFamily::S4433,
     {{{ReadFuseSequence,
        [](Core& core) { DecodeFuseByte(core, kFuseH, core.selection.FuseByte); }},
       {ReadLockSequence,
        [](Core& core) { DecodeLockByte(core, kLockL1Reading, core.selection.LockByte); }}}}},
    {LockFuseFamily::LockOnly, {}},
};

// When the user stops the reads, the lists not yet read keep what they show.
UserStop RunReads(Core& core, LockFuseFamily family) {
    for (const FamilyReads& reads : kReads) {
        if (reads.family != family) continue;
        for (const ReadStep& step : reads.steps) {
            if (!step.sequence) break;
            if (const UserStop stop = StopBefore(core, StoppedStep::LockFuseRead)) return stop;
            if (step.header) {
                app::TraceLine(core, views::Panel::Message, QString());
                app::TraceLine(core, views::Panel::Message, QString::fromLatin1(step.header));
            }
            step.sequence(core);
            step.show(core);
        }
    }
    return std::nullopt;
}
}  // namespace

void cmdFuseRead_Click(Core& core) {
    app::TraceStartMarker(core);
    if (!link::ConnectProgrammer(core)) return;
    app::ShowMessage(core, app::MessageLayout::Progress,
                     QStringLiteral("Ｌｏｃｋ/Ｆｕｓｅビット 読出し中....."));
    core.operation.ErrorStatus = app::kStatusOk;
    CheckDevice(core);
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowMessage(core, app::MessageLayout::Result,
                         QStringLiteral("設定デバイスと、ソケット上のデバイスがミスマッチです。"));
        return;
    }
    core.operation.ErrorStatus = app::kStatusOk;
    const DeviceEntry* device = core.selection.SelectedDevice;
    if (!device) return;
    if (const UserStop stop = RunReads(core, device->family)) {
        ReportCancelled(core, *stop);
        return;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("Lock/Fuse bit リードに失敗しました。"));
    } else {
        app::TraceLine(core, views::Panel::Message,
                       QStringLiteral("Lock/Fuse bit リードが完了しました。"));
        app::CloseMessage(core);
    }
}

}  // namespace ops
