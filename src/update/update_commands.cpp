#include "update/update_commands.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "common/settings.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "common/version.h"
#include "link/port_names.h"
#include "link/serial_port.h"
#include "update/file_load.h"
#include "update/update_dialog_state.h"
#include "update/update_port.h"
#include "update/update_status.h"
#include "update/update_texts.h"
#include "update/version_query.h"
#include "views/prompts.h"
#include "views/update_dialog.h"

using namespace mireth;

namespace update {

namespace {

const QString kLogFileName = QStringLiteral("LOG.txt");
const QString kSpeedKey = QStringLiteral("Speed");
const QString kOpenDirKey = QStringLiteral("OPEN_DIR0");
const QString kNoSetting = QStringLiteral("?");
const QString kLineSpeed = QStringLiteral("57600");

bool Busy(Core& core) { return core.operation.OperationRunning; }

void EmptyLog(Core& core) {
    const QString path = core.services.ProgramFolder + kLogFileName;
    if (const common::WriteResult saved = common::SaveSystemText(path, common::kCrLf); !saved)
        common::AppendTrace(core, common::CannotWriteText(path, saved.error));
}

QStringList PortItems() {
    QStringList items;
    for (int number = link::kFirstPortNumber; number <= link::kLastPortNumber; ++number)
        items << QString::number(number);
    return items;
}

bool PortListEmpty(Core& core) {
    if (!dialogView(core).portText().isEmpty()) return false;
    core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                            views::MessageButtons::Ok, common::kProgramTitle,
                                            common::Translated("update", kSetPortNumber));
    return true;
}

// Where the file's own name starts after its folder, with either kind of separator.
qsizetype NameStart(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

common::Outcome RunUpdate(Core& core) {
    const common::Outcome unusable{.kind = common::OutcomeKind::PortUnusable,
                                   .message = common::Translated("update", kPortNotOpened),
                                   .phase = common::Phase::FirmwareUpdate};
    if (PortListEmpty(core))
        return {.kind = common::OutcomeKind::PortUnusable,
                .message = common::Translated("update", kSetPortNumber)};
    msgCmt(core, QString());
    if (core.updateDialog.UpdateFileName.isEmpty()) {
        msgCmt(core, common::Translated("update", kNoUpdateFile));
        return {.kind = common::OutcomeKind::NothingToDo,
                .message = common::Translated("update", kNoUpdateFile)};
    }
    if (!Com_Initialize(core))
        return {.kind = common::OutcomeKind::PortUnusable,
                .message = common::Translated("update", kSetPortNumber)};
    if (!OpenUpdatePort(core)) {
        msgCmt(core, common::Translated("update", kPortNotOpened));
        return unusable;
    }
    // The version read stays off until the dialog is opened again.
    dialogView(core).allowVersionRead(false);
    msgCmt(core, common::Translated("update", kUpdating));
    dialogView(core).setTransfer(views::Transfer::Running);
    dialogView(core).showTransferNote(common::Translated("update", kTransferCannotStop));
    const common::Outcome outcome = File_Load(core, core.updateDialog.UpdateFileName);
    dialogView(core).showTransferNote(QString());
    dialogView(core).setTransfer(views::Transfer::Idle);
    return outcome;
}

}  // namespace

void ShowUpdateDialog(Core& core) {
    if (Busy(core)) return;
    views::UpdateDialog& view = dialogView(core);
    view.open();
    Dialog_Update_Load(core);
    view.showModal();
    // However the dialog went away, the line goes back to the main window and the next opening
    // starts from a fresh window.
    Dialog_Update_Unload(core);
    if (view.isOpen()) view.close();
}

void Dialog_Update_Load(Core& core) {
    resetDialog(core);
    core.updateDialog.loaded = true;
    views::UpdateDialog& view = dialogView(core);
    EmptyLog(core);
    view.showPorts(PortItems(),
                   common::ReadSetting(core, common::kUpdateSection, kComKey, kNoSetting));
    // Whatever speed was stored, the line runs at 57600.
    view.showSpeeds({QStringLiteral(" 9600"), QStringLiteral("19200"), kLineSpeed}, kLineSpeed);
    view.showInstructions(InstructionsText());
    view.allowUpdate(false);
    view.allowVersionRead(true);
}

void RememberUpdatePort(Core& core) {
    common::WriteSetting(core, common::kUpdateSection, kComKey, dialogView(core).portText());
}

void RememberUpdateSpeed(Core& core) {
    common::WriteSetting(core, common::kUpdateSection, kSpeedKey, dialogView(core).speedText());
}

void ChooseUpdateFile(Core& core) {
    if (Busy(core) || PortListEmpty(core)) return;
    views::FileDialogSetup setup;
    setup.title = common::Translated("update", kOpenTitle);
    setup.filter = common::Translated("update", kOpenFilter);
    setup.folder = common::ReadSetting(core, common::kUpdateSection, kOpenDirKey, QString());
    setup.fileName = kOpenFileName;
    const QString chosen = core.services.views.prompts->chooseFile(setup);
    if (chosen.isEmpty()) return;
    const QString path = QDir::toNativeSeparators(chosen);
    const qsizetype nameStart = NameStart(path);
    core.updateDialog.UpdateFileName = path;
    dialogView(core).showFile(path);
    common::WriteSetting(core, common::kUpdateSection, kOpenDirKey,
                         path.left(std::max<qsizetype>(nameStart - 1, 0)));
    msgCmt(core, common::Translated("update", kFileChosenBefore) + path.mid(nameStart) +
                     common::Translated("update", kFileChosenAfter));
    dialogView(core).allowUpdate(true);
}

std::optional<common::Outcome> ReadLoaderVersion(Core& core) {
    std::optional<common::Outcome> outcome;
    common::RunExclusive(core.operation, [&] { outcome = QueryFirmwareVersion(core); });
    return outcome;
}

std::optional<common::Outcome> UpdateFirmware(Core& core) {
    std::optional<common::Outcome> outcome;
    common::RunExclusive(core.operation, [&] { outcome = RunUpdate(core); });
    return outcome;
}

void Dialog_Update_CloseRequest(Core& core) {
    if (Busy(core)) return;
    Dialog_Update_Unload(core);
    dialogView(core).close();
}

void Dialog_Update_Unload(Core& core) {
    if (!core.updateDialog.loaded) return;
    core.updateDialog.loaded = false;
    if (core.MSComm100 && core.MSComm100->isOpen()) core.MSComm100->close();
    core.MSComm100.reset();
    // Only a port the dialog took is given back: one the main window never opened stays closed.
    if (core.updateDialog.comReleased && core.session.Com && !core.session.Com->isOpen())
        core.session.Com->open();
}

}  // namespace update
