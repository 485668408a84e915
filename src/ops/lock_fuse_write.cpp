#include "ops/lock_fuse_write.h"

#include <array>
#include <optional>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "link/connect.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/one_command_sequence.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {

// One write of a family's column: the byte composed from the lists just before its command.
struct WriteStep {
    void (*compose)(Core&) = nullptr;
    void (*sequence)(Core&) = nullptr;
};

struct FamilyWrites {
    LockFuseFamily family;
    std::array<WriteStep, 3> steps;
};

constexpr void (*kComposeLockL1)(Core&) = [](Core& core) {
    core.selection.LockByte = ComposeLockByte(core, kLockL1Bytes);
};

constexpr FamilyWrites kWrites[] = {
    {LockFuseFamily::Tiny12,
     {{{[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseA); },
        WriteFuseUSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Tiny15,
     {{{[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseB); },
        WriteFuseUSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Tiny26,
     {{{[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseC); },
        WriteFuseUSequence},
       {[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseD); },
        WriteFuseHighSequence},
       {[](Core& core) { core.selection.LockByte = ComposeLockByte(core, kLockL2Bytes); },
        WriteLockTiny26Sequence}}}},
    {LockFuseFamily::Fstrt,
     {{{[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseGFstrt); },
        WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Rcen,
     {{{[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseGRcen); },
        WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::S4433,
     {{{[](Core& core) { core.selection.FuseByte = ComposeFuseByte(core, kFuseH); },
        WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::LockOnly, {{{kComposeLockL1, WriteLockSequence}}}},
};

// The stop says whether any write went out before it.
UserStop RunWrites(Core& core, LockFuseFamily family) {
    StoppedStep stopHere = StoppedStep::LockFuseWriteNone;
    for (const FamilyWrites& writes : kWrites) {
        if (writes.family != family) continue;
        for (const WriteStep& step : writes.steps) {
            if (!step.sequence) break;
            if (const UserStop stop = StopBefore(core, stopHere)) return stop;
            step.compose(core);
            step.sequence(core);
            stopHere = StoppedStep::LockFuseWritePartly;
        }
    }
    return std::nullopt;
}
}  // namespace

void cmdFuseWrite_Click(Core& core) {
    app::TraceStartMarker(core);
    if (!link::ConnectProgrammer(core)) return;
    app::ShowMessage(core, app::MessageLayout::Progress,
                     QStringLiteral("Lock/Fuse bit ライト中...."));
    core.operation.ErrorStatus = app::kStatusOk;
    core.report.FailureMessage.clear();
    CheckDevice(core);
    if (core.operation.ErrorStatus != app::kStatusOk) {
        // A chip that answered wrongly has been explained by the device check. A board that
        // stopped answering has not, and the progress note must not stay as if still writing.
        if (core.report.FailureMessage.isEmpty()) app::ShowCommError(core);
        return;
    }
    const DeviceEntry* device = core.selection.SelectedDevice;
    if (!device) return;
    if (const UserStop stop = RunWrites(core, device->family)) {
        ReportCancelled(core, *stop);
        return;
    }
    if (core.operation.ErrorStatus == app::kStatusOk) {
        app::TraceLine(core, views::Panel::Message,
                       QStringLiteral("Lock/Fuse bit ライトが完了しました。"));
        app::CloseMessage(core);
    } else {
        app::ShowResult(core, QStringLiteral("Lock/Fuse bit ライトに失敗しました。"));
    }
}

}  // namespace ops
