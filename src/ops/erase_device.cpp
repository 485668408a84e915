#include "ops/erase_device.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "image/dumps.h"
#include "link/commands.h"
#include "ops/cancel.h"

namespace ops {

void EraseDevice(Core& core) {
    // A board that refuses AVR mode has already posted why.
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(core, app::MessageLayout::Progress, QStringLiteral("チップ イレース中....."));
    app::YieldOnce(core);
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    // The erase itself cannot be stopped once sent; a request before it leaves the chip as it is.
    const UserStop stop = StopBefore(core, StoppedStep::Erase);
    if (!stop) link::ChipErase(core, core.operation.ErrorStatus);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    if (stop) {
        ReportCancelled(core, *stop);
        return;
    }
    if (core.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(core, QStringLiteral("チップ イレース失敗"));
        return;
    }
    image::WriteEepromDump(core);
    image::ShowEepromDump(core);
    app::CloseMessage(core);
}

}  // namespace ops
