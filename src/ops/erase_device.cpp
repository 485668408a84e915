#include "ops/erase_device.h"

#include "common/cancel_request.h"
#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "image/dumps.h"
#include "link/commands.h"
#include "ops/cancel.h"

namespace ops {

void EraseDevice() {
    SharedState& s = app::state();
    // A board that refuses AVR mode has already posted why.
    link::AvrExtend(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::MessageLayout::Progress, QStringLiteral("チップ イレース中....."));
    app::YieldOnce();
    link::EnterProgrammingMode(s.ErrorStatus);
    // The erase itself cannot be stopped once sent; a request before it leaves the chip as it is.
    const bool stopped = app::CancelRequested();
    if (!stopped) link::ChipErase(s.ErrorStatus);
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (stopped) {
        ReportCancelled(StoppedStep::Erase);
        return;
    }
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("チップ イレース失敗"));
        return;
    }
    image::WriteEepromDump();
    image::ShowEepromDump();
    app::CloseMessage();
}

}  // namespace ops
