#include "cli/firmware_update.h"

#include "cli/interrupt_watch.h"
#include "cli/terminal_views.h"
#include "link/serial_port.h"
#include "update/update_commands.h"
#include "update/update_texts.h"

namespace cli {

UpdateFacts RunFirmwareUpdate(ui::Core& core, const QString& file, TerminalViews& views,
                              const InterruptWatch& interrupt) {
    UpdateFacts facts;
    views.update.open();
    update::Dialog_Update_Load(core);
    update::CmdVersion_Click(core);
    facts.versionRead = !views.update.firmwareVersion().isEmpty();
    if (facts.versionRead && !interrupt.fired()) {
        views.prompts.answerFileDialog(file);
        update::CmdOpen_Click(core);
        update::CmdUpdate_Click(core);
        const QStringList& statuses = views.update.statuses();
        facts.complete = !statuses.isEmpty() && statuses.last().startsWith(update::kUpdateComplete);
    }
    if (core.MSComm100) facts.portError = core.MSComm100->errorText();
    facts.interrupted = interrupt.fired();
    // However it ended, the line goes back as the dialog's closing gives it back.
    update::Dialog_Update_Unload(core);
    views.update.close();
    return facts;
}

}  // namespace cli
