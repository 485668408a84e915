#include "ops/erase_device.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "image/dumps.h"
#include "link/commands.h"

namespace ops {

void EraseDevice() {
    SharedState& s = app::state();
    // A board that refuses AVR mode has already posted why.
    link::AvrExtend(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::MessageLayout::Progress, QStringLiteral("チップ イレース中....."));
    app::YieldOnce();
    link::EnterProgrammingMode(s.ErrorStatus);
    link::ChipErase(s.ErrorStatus);
    link::LeaveProgrammingMode(s.ErrorStatus);
    if (s.ErrorStatus != app::kStatusOk) {
        app::ShowResult(QStringLiteral("チップ イレース失敗"));
        return;
    }
    image::WriteEepromDump();
    image::ShowEepromDump();
    app::CloseMessage();
}

}  // namespace ops
