#include "ops/lock_fuse_write.h"

#include <array>
#include <optional>

#include "common/cancel_request.h"
#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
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
SharedState& st() { return app::state(); }

// One write of a family's column: the byte composed from the lists just before its command.
struct WriteStep {
    void (*compose)() = nullptr;
    void (*sequence)() = nullptr;
};

struct FamilyWrites {
    LockFuseFamily family;
    std::array<WriteStep, 3> steps;
};

constexpr void (*kComposeLockL1)() = [] { st().LockByte = ComposeLockByte(kLockL1Bytes); };

constexpr FamilyWrites kWrites[] = {
    {LockFuseFamily::Tiny12,
     {{{[] { st().FuseByte = ComposeFuseByte(kFuseA); }, WriteFuseUSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Tiny15,
     {{{[] { st().FuseByte = ComposeFuseByte(kFuseB); }, WriteFuseUSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Tiny26,
     {{{[] { st().FuseByte = ComposeFuseByte(kFuseC); }, WriteFuseUSequence},
       {[] { st().FuseByte = ComposeFuseByte(kFuseD); }, WriteFuseHighSequence},
       {[] { st().LockByte = ComposeLockByte(kLockL2Bytes); }, WriteLockTiny26Sequence}}}},
    {LockFuseFamily::Fstrt,
     {{{[] { st().FuseByte = ComposeFuseByte(kFuseGFstrt); }, WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::Rcen,
     {{{[] { st().FuseByte = ComposeFuseByte(kFuseGRcen); }, WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::S4433,
     {{{[] { st().FuseByte = ComposeFuseByte(kFuseH); }, WriteFuseFSequence},
       {kComposeLockL1, WriteLockSequence}}}},
    {LockFuseFamily::LockOnly, {{{kComposeLockL1, WriteLockSequence}}}},
};

// Returns how many writes went out before the user stopped them; empty when they all ran.
std::optional<int> RunWrites(LockFuseFamily family) {
    int written = 0;
    for (const FamilyWrites& writes : kWrites) {
        if (writes.family != family) continue;
        for (const WriteStep& step : writes.steps) {
            if (!step.sequence) break;
            if (app::CancelRequested()) return written;
            step.compose();
            step.sequence();
            ++written;
        }
    }
    return {};
}
}  // namespace

void cmdFuseWrite_Click() {
    SharedState& s = st();
    app::TraceStartMarker();
    if (!link::ConnectProgrammer()) return;
    app::ShowMessage(app::MessageLayout::Progress, QStringLiteral("Lock/Fuse bit ライト中...."));
    s.ErrorStatus = app::kStatusOk;
    s.FailureMessage.clear();
    CheckDevice();
    if (s.ErrorStatus != app::kStatusOk) {
        // A chip that answered wrongly has been explained by the device check. A board that
        // stopped answering has not, and the progress note must not stay as if still writing.
        if (s.FailureMessage.isEmpty()) app::ShowCommError();
        return;
    }
    const DeviceEntry* device = s.SelectedDevice.entry;
    if (!device) return;
    if (const std::optional<int> written = RunWrites(device->family)) {
        ReportCancelled(*written == 0 ? StoppedStep::LockFuseWriteNone
                                      : StoppedStep::LockFuseWritePartly);
        return;
    }
    if (s.ErrorStatus == app::kStatusOk) {
        app::TraceLine(views::Panel::Message,
                       QStringLiteral("Lock/Fuse bit ライトが完了しました。"));
        app::CloseMessage();
    } else {
        app::ShowResult(QStringLiteral("Lock/Fuse bit ライトに失敗しました。"));
    }
}

}  // namespace ops
