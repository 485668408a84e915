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

common::Outcome QueryFirmwareVersion(Core& core) {
    const QString notOpened = common::Translated("update", kPortNotOpened);
    const common::Outcome unusable{.kind = common::OutcomeKind::PortUnusable,
                                   .message = notOpened,
                                   .phase = common::Phase::FirmwareUpdate};
    if (!Com_Initialize(core))
        return {.kind = common::OutcomeKind::PortUnusable,
                .message = common::Translated("update", kSetPortNumber)};
    if (!OpenUpdatePort(core)) {
        msgCmt(dialogView(core.services.views), notOpened);
        common::Outcome refused = unusable;
        refused.reason = UpdatePort(core).errorText();
        return refused;
    }
    mireth::link::SerialPort& port = UpdatePort(core);
    port.discardInput();
    port.write(QByteArray(1, kVersionQuery));
    switch (
        WaitForBytes(port, core.operation, *core.services.clock, kReplyLength, kTimeLimitSeconds)) {
        case WaitOutcome::Arrived:
            break;
        case WaitOutcome::TimedOut: {
            const QString box = BoxText(common::Translated("update", kVersionFailed));
            core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                                    views::MessageButtons::Ok,
                                                    common::kProgramTitle, box);
            return {.kind = common::OutcomeKind::BoardSilent,
                    .message = box,
                    .phase = common::Phase::FirmwareUpdate};
        }
        case WaitOutcome::PortFault:
            msgCmt(dialogView(core.services.views), notOpened);
            return unusable;
    }
    core.updateDialog.UpdateReply = port.readAll();
    const QString version = VersionText(core.updateDialog.UpdateReply);
    views::UpdateDialog& dialog = dialogView(core.services.views);
    dialog.showFirmwareVersion(version);
    const QString read = common::Translated("update", kVersionRead);
    msgCmt(dialog, read);
    return {.message = read, .firmware = version};
}

}  // namespace update
