#include "ops/erase_device.h"

#include <QCoreApplication>

#include "common/error_status.h"
#include "common/messages.h"
#include "image/dumps.h"
#include "link/commands.h"
#include "ops/cancel.h"
#include "ops/programming_mode.h"

using namespace mireth;

namespace ops {

common::Outcome EraseDevice(devices::Core& core) {
    // A board that refuses AVR mode has already posted why.
    link::AvrExtend(core, core.operation.ErrorStatus);
    if (core.operation.ErrorStatus != common::kStatusOk)
        return SilentFailure(core.session, common::Phase::Erase);
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        QCoreApplication::translate("ops", "チップ イレース中....."));
    common::YieldOnce(*core.services.clock);
    link::EnterProgrammingMode(core, core.operation.ErrorStatus);
    // The erase itself cannot be stopped once sent; a request before it leaves the chip as it is.
    const UserStop stop = StopBefore(core.operation, StoppedStep::Erase);
    if (!stop) link::ChipErase(core, core.operation.ErrorStatus);
    link::LeaveProgrammingMode(core, core.operation.ErrorStatus);
    if (stop) return ReportCancelled(core, *stop);
    if (core.operation.ErrorStatus != common::kStatusOk)
        return ReportPhaseFailure(core, common::Phase::Erase,
                                  QCoreApplication::translate("ops", "チップ イレース失敗"));
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    core.services.views.message->close();
    return {};
}

}  // namespace ops
