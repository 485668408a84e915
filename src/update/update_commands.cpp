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

bool Busy(const common::RunningOperation& operation) { return operation.OperationRunning; }

void EmptyLog(common::Core& core) {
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

bool PortListEmpty(const views::Views& views) {
    if (!dialogView(views).portText().isEmpty()) return false;
    views.prompts->messageBox(views::MessageIcon::Information, views::MessageButtons::Ok,
                              common::kProgramTitle, common::Translated("update", kSetPortNumber));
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
    if (PortListEmpty(core.services.views))
        return {.kind = common::OutcomeKind::PortUnusable,
                .message = common::Translated("update", kSetPortNumber)};
    views::UpdateDialog& dialog = dialogView(core.services.views);
    msgCmt(dialog, QString());
    if (core.updateDialog.UpdateFileName.isEmpty()) {
        msgCmt(dialog, common::Translated("update", kNoUpdateFile));
        return {.kind = common::OutcomeKind::NothingToDo,
                .message = common::Translated("update", kNoUpdateFile)};
    }
    if (!Com_Initialize(core))
        return {.kind = common::OutcomeKind::PortUnusable,
                .message = common::Translated("update", kSetPortNumber)};
    if (!OpenUpdatePort(core)) {
        msgCmt(dialog, common::Translated("update", kPortNotOpened));
        return unusable;
    }
    // The version read stays off until the dialog is opened again.
    dialog.allowVersionRead(false);
    msgCmt(dialog, common::Translated("update", kUpdating));
    dialog.setTransfer(views::Transfer::Running);
    dialog.showTransferNote(common::Translated("update", kTransferCannotStop));
    const common::Outcome outcome = File_Load(core, core.updateDialog.UpdateFileName);
    dialog.showTransferNote(QString());
    dialog.setTransfer(views::Transfer::Idle);
    return outcome;
}

}  // namespace

void ShowUpdateDialog(Core& core) {
    if (Busy(core.operation)) return;
    views::UpdateDialog& view = dialogView(core.services.views);
    view.open();
    Dialog_Update_Load(core);
    view.showModal();
    // However the dialog went away, the line goes back to the main window and the next opening
    // starts from a fresh window.
    Dialog_Update_Unload(core);
    if (view.isOpen()) view.close();
}

void Dialog_Update_Load(Core& core) {
    resetDialog(core.updateDialog);
    core.updateDialog.loaded = true;
    views::UpdateDialog& view = dialogView(core.services.views);
    EmptyLog(core);
    view.showPorts(PortItems(),
                   common::ReadSetting(core, common::kUpdateSection, kComKey, kNoSetting));
    // Whatever speed was stored, the line runs at 57600.
    view.showSpeeds({QStringLiteral(" 9600"), QStringLiteral("19200"), kLineSpeed}, kLineSpeed);
    view.showInstructions(InstructionsText());
    view.allowUpdate(false);
    view.allowVersionRead(true);
}

void RememberUpdatePort(common::Core& core) {
    common::WriteSetting(core, common::kUpdateSection, kComKey,
                         dialogView(core.services.views).portText());
}

void RememberUpdateSpeed(common::Core& core) {
    common::WriteSetting(core, common::kUpdateSection, kSpeedKey,
                         dialogView(core.services.views).speedText());
}

void ChooseUpdateFile(Core& core) {
    if (Busy(core.operation) || PortListEmpty(core.services.views)) return;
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
    views::UpdateDialog& view = dialogView(core.services.views);
    view.showFile(path);
    common::WriteSetting(core, common::kUpdateSection, kOpenDirKey,
                         path.left(std::max<qsizetype>(nameStart - 1, 0)));
    msgCmt(view, common::Translated("update", kFileChosenBefore) + path.mid(nameStart) +
                     common::Translated("update", kFileChosenAfter));
    view.allowUpdate(true);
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
    if (Busy(core.operation)) return;
    Dialog_Update_Unload(core);
    dialogView(core.services.views).close();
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
