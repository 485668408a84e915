#include "cli/firmware_update.h"

#include "cli/interrupt_watch.h"
#include "cli/terminal_views.h"
#include "update/update_commands.h"

namespace cli {

namespace {

common::Outcome QueryThenUpdate(actions::Core& core, const QString& file, TerminalViews& views,
                                const InterruptWatch& interrupt) {
    const common::Outcome version = update::ReadLoaderVersion(core).value_or(common::Outcome{});
    if (!version) return version;
    if (interrupt.fired())
        return {.kind = common::OutcomeKind::Stopped,
                .message = QStringLiteral("stopped by Ctrl+C before the update: nothing was sent"),
                .phase = common::Phase::FirmwareUpdate,
                .firmware = version.firmware};
    views.prompts.answerFileDialog(file);
    update::ChooseUpdateFile(core);
    common::Outcome updated = update::UpdateFirmware(core).value_or(common::Outcome{});
    updated.firmware = version.firmware;
    return updated;
}

}  // namespace

common::Outcome RunFirmwareUpdate(actions::Core& core, const QString& file, TerminalViews& views,
                                  const InterruptWatch& interrupt) {
    views.update.open();
    update::Dialog_Update_Load(core);
    const common::Outcome outcome = QueryThenUpdate(core, file, views, interrupt);
    // However it ended, the line goes back as the dialog's closing gives it back.
    update::Dialog_Update_Unload(core);
    views.update.close();
    return outcome;
}

}  // namespace cli
