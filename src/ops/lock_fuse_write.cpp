#include "ops/lock_fuse_write.h"

#include <array>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "link/connect.h"
#include "ops/check_device.h"
#include "ops/one_command_sequence.h"

namespace ops {

// The device family tables and the panel's lists this operation works on.
using namespace devices;

namespace {
ui::Core& st() { return app::state(); }

// One write of a family's column: the byte composed from the lists just before its command.
struct WriteStep {
    void (*compose)() = nullptr;
    void (*sequence)() = nullptr;
};

struct FamilyWrites {
    LockFuseFamily family;
    std::array<WriteStep, 3> steps;
};

constexpr void (*kComposeLockL1)() = [] {
    st().selection.LockByte = ComposeLockByte(app::state(), kLockL1Bytes);
};

constexpr FamilyWrites kWrites[] = {
    {LockFuseFamily::Tiny12,
     {{{[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseA); },
        WriteFuseUSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Tiny15,
     {{{[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseB); },
        WriteFuseUSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Tiny26,
     {{{[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseC); },
        WriteFuseUSequence},
       {[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseD); },
        WriteFuseHighSequence},
       {[] { st().selection.LockByte = ComposeLockByte(app::state(), kLockL2Bytes); },
        WriteLockTiny26Sequence}}}},
    {LockFuseFamily::Fstrt,
     {{{[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseGFstrt); },
        WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Rcen,
     {{{[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseGRcen); },
        WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::S4433,
     {{{[] { st().selection.FuseByte = ComposeFuseByte(app::state(), kFuseH); },
        WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::LockOnly, {{{kComposeLockL1, WriteLockSequence}}}},
};

void RunWrites(LockFuseFamily family) {
    for (const FamilyWrites& writes : kWrites) {
        if (writes.family != family) continue;
        for (const WriteStep& step : writes.steps) {
            if (!step.sequence) break;
            step.compose();
            step.sequence();
        }
    }
}
}  // namespace

void cmdFuseWrite_Click() {
    ui::Core& s = st();
    app::TraceStartMarker(app::state());
    if (!link::ConnectProgrammer(app::state())) return;
    app::ShowMessage(app::state(), app::MessageLayout::Progress,
                     QStringLiteral("Lock/Fuse bit ライト中...."));
    s.operation.ErrorStatus = app::kStatusOk;
    s.report.FailureMessage.clear();
    CheckDevice();
    if (s.operation.ErrorStatus != app::kStatusOk) {
        // A chip that answered wrongly has been explained by the device check. A board that
        // stopped answering has not, and the progress note must not stay as if still writing.
        if (s.report.FailureMessage.isEmpty()) app::ShowCommError(app::state());
        return;
    }
    const DeviceEntry* device = s.selection.SelectedDevice;
    if (!device) return;
    RunWrites(device->family);
    if (s.operation.ErrorStatus == app::kStatusOk) {
        app::TraceLine(app::state(), views::Panel::Message,
                       QStringLiteral("Lock/Fuse bit ライトが完了しました。"));
        app::CloseMessage(app::state());
    } else {
        app::ShowResult(app::state(), QStringLiteral("Lock/Fuse bit ライトに失敗しました。"));
    }
}

}  // namespace ops
