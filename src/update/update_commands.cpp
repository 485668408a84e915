#include "update/update_commands.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "common/settings.h"
#include "common/state.h"
#include "common/text_file.h"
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

namespace update {

namespace {

const QString kLogFileName = QStringLiteral("LOG.txt");
const QString kComKey = QStringLiteral("Com");
const QString kSpeedKey = QStringLiteral("Speed");
const QString kOpenDirKey = QStringLiteral("OPEN_DIR0");
const QString kNoSetting = QStringLiteral("?");
const QString kLineSpeed = QStringLiteral("57600");

bool Busy() { return app::state().operation.OperationRunning; }

void EmptyLog() { app::SaveSystemText(app::state().services.ProgramFolder + kLogFileName, kCrLf); }

QStringList PortItems() {
    QStringList items;
    for (int number = link::kFirstPortNumber; number <= link::kLastPortNumber; ++number)
        items << QString::number(number);
    return items;
}

bool PortListEmpty() {
    if (!dialogView().portText().isEmpty()) return false;
    app::state().services.views.prompts->messageBox(views::MessageIcon::Information,
                                                    views::MessageButtons::Ok, app::kProgramTitle,
                                                    kSetPortNumber);
    return true;
}

// Where the file's own name starts after its folder, with either kind of separator.
qsizetype NameStart(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

void RunUpdate() {
    if (PortListEmpty()) return;
    msgCmt(QString());
    if (dialog().UpdateFileName.isEmpty()) {
        msgCmt(kNoUpdateFile);
        return;
    }
    if (!Com_Initialize()) return;
    if (!OpenUpdatePort()) {
        msgCmt(kPortNotOpened);
        return;
    }
    // The version read stays off until the dialog is opened again.
    dialogView().allowVersionRead(false);
    msgCmt(kUpdating);
    dialogView().setTransfer(views::Transfer::Running);
    File_Load(dialog().UpdateFileName);
    dialogView().setTransfer(views::Transfer::Idle);
}

}  // namespace

void mnuFirmwareUpdate_Click() {
    if (Busy()) return;
    views::UpdateDialog& view = dialogView();
    view.open();
    Dialog_Update_Load();
    view.showModal();
    // However the dialog went away, the line goes back to the main window and the next opening
    // starts from a fresh window.
    Dialog_Update_Unload();
    if (view.isOpen()) view.close();
}

void Dialog_Update_Load() {
    resetDialog();
    dialog().loaded = true;
    views::UpdateDialog& view = dialogView();
    EmptyLog();
    view.showPorts(PortItems(),
                   app::ReadSetting(app::state(), app::kUpdateSection, kComKey, kNoSetting));
    // Whatever speed was stored, the line runs at 57600.
    view.showSpeeds({QStringLiteral(" 9600"), QStringLiteral("19200"), kLineSpeed}, kLineSpeed);
    view.showInstructions(InstructionsText());
    view.allowUpdate(false);
    view.allowVersionRead(true);
}

void Combo_ComPort_Click() {
    app::WriteSetting(app::state(), app::kUpdateSection, kComKey, dialogView().portText());
}

void Combo_speed_Click() {
    app::WriteSetting(app::state(), app::kUpdateSection, kSpeedKey, dialogView().speedText());
}

void CmdOpen_Click() {
    if (Busy() || PortListEmpty()) return;
    views::FileDialogSetup setup;
    setup.title = kOpenTitle;
    setup.filter = kOpenFilter;
    setup.folder = app::ReadSetting(app::state(), app::kUpdateSection, kOpenDirKey, QString());
    setup.fileName = kOpenFileName;
    const QString chosen = app::state().services.views.prompts->chooseFile(setup);
    if (chosen.isEmpty()) return;
    const QString path = QDir::toNativeSeparators(chosen);
    const qsizetype nameStart = NameStart(path);
    dialog().UpdateFileName = path;
    dialogView().showFile(path);
    app::WriteSetting(app::state(), app::kUpdateSection, kOpenDirKey,
                      path.left(std::max<qsizetype>(nameStart - 1, 0)));
    msgCmt(kFileChosenBefore + path.mid(nameStart) + kFileChosenAfter);
    dialogView().allowUpdate(true);
}

void CmdVersion_Click() { app::RunExclusive(app::state(), QueryFirmwareVersion); }

void CmdUpdate_Click() { app::RunExclusive(app::state(), RunUpdate); }

void OKButton_Click() { Dialog_Update_CloseRequest(); }

void Dialog_Update_CloseRequest() {
    if (Busy()) return;
    Dialog_Update_Unload();
    dialogView().close();
}

void Dialog_Update_Unload() {
    if (!dialog().loaded) return;
    dialog().loaded = false;
    ui::Core& s = app::state();
    if (s.MSComm100 && s.MSComm100->isOpen()) s.MSComm100->close();
    s.MSComm100.reset();
    // Only a port the dialog took is given back: one the main window never opened stays closed.
    if (dialog().comReleased && s.session.Com && !s.session.Com->isOpen()) s.session.Com->open();
}

}  // namespace update
