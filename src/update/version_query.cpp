#include "update/version_query.h"

#include "common/version.h"
#include "link/serial_port.h"
#include "update/update_dialog_state.h"
#include "update/update_port.h"
#include "update/update_status.h"
#include "update/update_texts.h"
#include "views/prompts.h"
#include "views/update_dialog.h"

namespace update {

namespace {
constexpr char kVersionQuery = 0x3F;  // "?"
constexpr int kReplyLength = 16;
constexpr int kShownLength = 15;
constexpr double kTimeLimitSeconds = 1;

// One character per byte, each byte read in the system's code page.
QString VersionText(const QByteArray& reply) {
    QString text;
    for (const char byte : reply.left(kShownLength)) text += QString::fromLocal8Bit(&byte, 1);
    return text;
}
}  // namespace

void QueryFirmwareVersion(Core& core) {
    if (!Com_Initialize(core)) return;
    if (!OpenUpdatePort(core)) {
        msgCmt(core, app::Translated("update", kPortNotOpened));
        return;
    }
    SerialPort& port = UpdatePort(core);
    port.discardInput();
    port.write(QByteArray(1, kVersionQuery));
    switch (WaitForBytes(core, kReplyLength, kTimeLimitSeconds)) {
        case WaitOutcome::Arrived:
            break;
        case WaitOutcome::TimedOut:
            core.services.views.prompts->messageBox(
                views::MessageIcon::Information, views::MessageButtons::Ok, app::kProgramTitle,
                BoxText(app::Translated("update", kVersionFailed)));
            return;
        case WaitOutcome::PortFault:
            msgCmt(core, app::Translated("update", kPortNotOpened));
            return;
    }
    core.updateDialog.UpdateReply = port.readAll();
    dialogView(core).showFirmwareVersion(VersionText(core.updateDialog.UpdateReply));
    msgCmt(core, app::Translated("update", kVersionRead));
}

}  // namespace update
