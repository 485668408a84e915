#include "ops/lock_fuse_write.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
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

// One write: the byte composed from the lists just before its command, and the fact of the
// outcome it is noted in.
struct WriteStep {
    const FuseLayout* fuse = nullptr;  // nullptr: the lock byte
    OneCommand sequence = OneCommand::WriteLock;
    std::optional<std::uint8_t> common::LockFuseFacts::*written = &common::LockFuseFacts::lock;
};

std::vector<WriteStep> WriteSteps(const WrittenBytes& bytes) {
    std::vector<WriteStep> steps;
    if (bytes.fuse)
        steps.push_back(
            {bytes.fuse,
             bytes.fuseCommand == FuseCommand::U ? OneCommand::WriteFuseU : OneCommand::WriteFuseF,
             &common::LockFuseFacts::fuse});
    if (bytes.fuseHigh)
        steps.push_back(
            {bytes.fuseHigh, OneCommand::WriteFuseHigh, &common::LockFuseFacts::fuseHigh});
    if (bytes.lock)
        steps.push_back({nullptr,
                         bytes.lockCommand == LockCommand::L ? OneCommand::WriteLock
                                                             : OneCommand::WriteLockTiny26,
                         &common::LockFuseFacts::lock});
    return steps;
}

// The stop says whether any write went out before it.
UserStop RunWrites(devices::Core& core, LockFuseFamily family, common::LockFuseFacts& facts) {
    const WrittenBytes bytes = WrittenBytesOf(family);
    StoppedStep stopHere = StoppedStep::LockFuseWriteNone;
    for (const WriteStep& step : WriteSteps(bytes)) {
        if (const UserStop stop = StopBefore(core.operation, stopHere)) return stop;
        if (step.fuse)
            core.selection.FuseByte = ComposeFuseByte(core.selection, *step.fuse);
        else
            core.selection.LockByte = ComposeLockByte(core.selection, *bytes.lock);
        facts.*step.written = step.fuse ? core.selection.FuseByte : core.selection.LockByte;
        RunOneCommandSequence(core, step.sequence);
        stopHere = StoppedStep::LockFuseWritePartly;
    }
    return std::nullopt;
}
}  // namespace

common::Outcome WriteLockAndFuses(devices::Core& core) {
    common::TraceStartMarker(core);
    const common::Outcome connected = StartConnection(core);
    if (!connected) return connected;
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        QCoreApplication::translate("ops", "Lock/Fuse bit ライト中...."));
    core.operation.ErrorStatus = common::kStatusOk;
    core.report.FailureMessage.clear();
    const common::Outcome check = CheckDevice(core);
    if (core.operation.ErrorStatus != common::kStatusOk) {
        // A chip that answered wrongly has been explained by the device check. A board that
        // stopped answering has not, and the progress note must not stay as if still writing.
        if (core.report.FailureMessage.isEmpty())
            common::ShowCommError(*core.services.views.message);
        return check;
    }
    const DeviceEntry* device = core.selection.SelectedDevice;
    if (!device) return check;
    common::LockFuseFacts facts;
    if (const UserStop stop = RunWrites(core, device->family, facts)) {
        common::Outcome stopped = ReportCancelled(core, *stop);
        stopped.lockFuse = std::move(facts);
        return common::Followed(check, stopped);
    }
    common::Outcome outcome;
    if (core.operation.ErrorStatus == common::kStatusOk) {
        outcome.message =
            QCoreApplication::translate("ops", "Lock/Fuse bit ライトが完了しました。");
        common::TraceLine(core, views::Panel::Message, outcome.message);
        core.services.views.message->close();
    } else {
        outcome = ReportPhaseFailure(
            core, common::Phase::LockFuseWrite,
            QCoreApplication::translate("ops", "Lock/Fuse bit ライトに失敗しました。"));
    }
    outcome.lockFuse = std::move(facts);
    return common::Followed(check, outcome);
}

}  // namespace ops
