#include "cli/firmware_update.h"

#include "cli/interrupt_watch.h"
#include "cli/terminal_views.h"
#include "common/state.h"
#include "link/serial_port.h"
#include "update/update_commands.h"
#include "update/update_texts.h"

namespace cli {

UpdateFacts RunFirmwareUpdate(const QString& file, TerminalViews& views,
                              const InterruptWatch& interrupt) {
    UpdateFacts facts;
    views.update.open();
    update::Dialog_Update_Load();
    update::CmdVersion_Click();
    facts.versionRead = !views.update.firmwareVersion().isEmpty();
    if (facts.versionRead && !interrupt.fired()) {
        views.prompts.answerFileDialog(file);
        update::CmdOpen_Click();
        update::CmdUpdate_Click();
        const QStringList& statuses = views.update.statuses();
        facts.complete = !statuses.isEmpty() && statuses.last().startsWith(update::kUpdateComplete);
    }
    SharedState& s = app::state();
    if (s.MSComm100) facts.portError = s.MSComm100->errorText();
    facts.interrupted = interrupt.fired();
    // However it ended, the line goes back as the dialog's closing gives it back.
    update::Dialog_Update_Unload();
    views.update.close();
    return facts;
}

}  // namespace cli
