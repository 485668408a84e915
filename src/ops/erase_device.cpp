#include "ops/erase_device.h"

#include "common/error_status.h"
#include "common/messages.h"
#include "common/state.h"
#include "image/dumps.h"
#include "link/commands.h"

namespace ops {

void EraseDevice() {
    ui::Core& s = app::state();
    // A board that refuses AVR mode has already posted why.
    link::AvrExtend(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) return;
    app::ShowMessage(app::state(), app::MessageLayout::Progress,
                     QStringLiteral("チップ イレース中....."));
    app::YieldOnce(app::state());
    link::EnterProgrammingMode(app::state(), s.operation.ErrorStatus);
    link::ChipErase(app::state(), s.operation.ErrorStatus);
    link::LeaveProgrammingMode(app::state(), s.operation.ErrorStatus);
    if (s.operation.ErrorStatus != app::kStatusOk) {
        app::ShowResult(app::state(), QStringLiteral("チップ イレース失敗"));
        return;
    }
    image::WriteEepromDump(app::state());
    image::ShowEepromDump(app::state());
    app::CloseMessage(app::state());
}

}  // namespace ops
