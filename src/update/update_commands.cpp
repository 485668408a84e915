#include "update/update_commands.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "app/screen.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/text_file.h"
#include "app/version.h"
#include "link/port_names.h"
#include "link/serial_port.h"
#include "update/file_load.h"
#include "update/update_dialog_state.h"
#include "update/update_port.h"
#include "update/update_status.h"
#include "update/update_texts.h"
#include "update/version_query.h"
#include "views/prompts.h"

namespace update {

namespace {

const QString kLogFileName = QStringLiteral("LOG.txt");
const QString kComKey = QStringLiteral("Com");
const QString kSpeedKey = QStringLiteral("Speed");
const QString kOpenDirKey = QStringLiteral("OPEN_DIR0");
const QString kNoSetting = QStringLiteral("?");
const QString kLineSpeed = QStringLiteral("57600");

// The controls a running transfer takes out of the user's hands. CmdVersion is off for good once
// an update has started, and the speed list is never on.
constexpr const char* kTransferLocked[] = {"Combo_ComPort", "OKButton", "CmdOpen", "CmdUpdate"};

Screen& screen() { return *app::state().screen; }

bool Busy() { return app::state().OperationRunning; }

void EmptyLog() { app::SaveSystemText(app::state().ProgramFolder + kLogFileName, kCrLf); }

QStringList PortItems() {
    QStringList items;
    for (int number = link::kFirstPortNumber; number <= link::kLastPortNumber; ++number)
        items << QString::number(number);
    return items;
}

bool PortListEmpty() {
    if (!screen().text(control("Combo_ComPort")).isEmpty()) return false;
    app::state().views.prompts->messageBox(MessageIcon::Information, MessageButtons::Ok,
                                           app::kProgramTitle, kSetPortNumber);
    return true;
}

// Where the file's own name starts after its folder, with either kind of separator.
qsizetype NameStart(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

void LockForTransfer(bool locked) {
    for (const char* name : kTransferLocked) screen().setEnabled(control(name), !locked);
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
    screen().setEnabled(control("CmdVersion"), false);
    msgCmt(kUpdating);
    LockForTransfer(true);
    File_Load(dialog().UpdateFileName);
    LockForTransfer(false);
}

}  // namespace

void mnuFirmwareUpdate_Click() {
    if (Busy()) return;
    screen().load(kDialogWindow);
    Dialog_Update_Load();
    screen().showModal(kDialogWindow);
    // However the dialog went away, the line goes back to the main window and the next opening
    // starts from a fresh window.
    Dialog_Update_Unload();
    if (screen().isLoaded(kDialogWindow)) screen().unload(kDialogWindow);
}

void Dialog_Update_Load() {
    resetDialog();
    dialog().loaded = true;
    Screen& s = screen();
    EmptyLog();
    s.setItems(control("Combo_ComPort"), PortItems());
    s.setText(control("Combo_ComPort"), app::ReadSetting(app::kUpdateSection, kComKey, kNoSetting));
    s.setItems(control("Combo_speed"),
               {QStringLiteral(" 9600"), QStringLiteral("19200"), kLineSpeed});
    s.setText(control("Combo_speed"), app::ReadSetting(app::kUpdateSection, kSpeedKey, kNoSetting));
    s.setEnabled(control("Combo_speed"), false);
    s.setText(control("Combo_speed"), kLineSpeed);
    s.setText(control("Label3"), InstructionsText());
    s.setEnabled(control("CmdUpdate"), false);
    s.setEnabled(control("CmdVersion"), true);
}

void Combo_ComPort_Click() {
    app::WriteSetting(app::kUpdateSection, kComKey, screen().text(control("Combo_ComPort")));
}

void Combo_speed_Click() {
    app::WriteSetting(app::kUpdateSection, kSpeedKey, screen().text(control("Combo_speed")));
}

void CmdOpen_Click() {
    if (Busy() || PortListEmpty()) return;
    FileDialogSetup setup;
    setup.title = kOpenTitle;
    setup.filter = kOpenFilter;
    setup.folder = app::ReadSetting(app::kUpdateSection, kOpenDirKey, QString());
    setup.fileName = kOpenFileName;
    const QString chosen = app::state().views.prompts->chooseFile(setup);
    if (chosen.isEmpty()) return;
    const QString path = QDir::toNativeSeparators(chosen);
    const qsizetype nameStart = NameStart(path);
    dialog().UpdateFileName = path;
    screen().setText(control("Text_File"), path);
    app::WriteSetting(app::kUpdateSection, kOpenDirKey,
                      path.left(std::max<qsizetype>(nameStart - 1, 0)));
    msgCmt(kFileChosenBefore + path.mid(nameStart) + kFileChosenAfter);
    screen().setEnabled(control("CmdUpdate"), true);
}

void CmdVersion_Click() { app::RunExclusive(QueryFirmwareVersion); }

void CmdUpdate_Click() { app::RunExclusive(RunUpdate); }

void OKButton_Click() { Dialog_Update_CloseRequest(); }

void Dialog_Update_CloseRequest() {
    if (Busy()) return;
    Dialog_Update_Unload();
    screen().unload(kDialogWindow);
}

void Dialog_Update_Unload() {
    if (!dialog().loaded) return;
    dialog().loaded = false;
    SharedState& s = app::state();
    if (s.MSComm100 && s.MSComm100->isOpen()) s.MSComm100->close();
    s.MSComm100.reset();
    // Only a port the dialog took is given back: one the main window never opened stays closed.
    if (dialog().comReleased && s.Com && !s.Com->isOpen()) s.Com->open();
}

}  // namespace update
