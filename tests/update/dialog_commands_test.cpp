#include <QDir>
#include <QFile>

#include "common/settings.h"
#include "hex_lines.h"
#include "update/update_commands.h"
#include "update/update_dialog_state.h"
#include "update/update_texts.h"
#include "update_fixture.h"

namespace {

using views::Transfer;

class DialogCommandsTest : public UpdateFixture {};

TEST_F(DialogCommandsTest, FirstOpeningWithoutSettings) {
    QFile log(folder() + QStringLiteral("LOG.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("an earlier update\r\n");
    log.close();

    openDialog();

    const FakeUpdateDialog& dialog = views.update;
    EXPECT_EQ(dialog.port, QStringLiteral("?"));
    EXPECT_EQ(dialog.ports.size(), 20);
    EXPECT_EQ(dialog.ports.front(), QStringLiteral("1"));
    EXPECT_EQ(dialog.ports.back(), QStringLiteral("20"));
    EXPECT_EQ(dialog.speeds, (QStringList{QStringLiteral(" 9600"), QStringLiteral("19200"),
                                          QStringLiteral("57600")}));
    EXPECT_EQ(dialog.speed, QStringLiteral("57600"));
    EXPECT_FALSE(dialog.updateAllowed);
    EXPECT_TRUE(dialog.versionReadAllowed);
    EXPECT_EQ(label3(), QStringList({update::kInstruction1, update::kInstruction2,
                                     update::kInstruction3, update::kInstruction4})
                            .join(QStringLiteral("\r\n")));
    EXPECT_FALSE(dialog.noteIsFailure);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("\r\n"));
}

TEST_F(DialogCommandsTest, PortListIsRememberedAcrossOpenings) {
    views.update.whileModal = [this] {
        views.update.pickPort(2);
        update::RememberUpdatePort(core);
        update::Dialog_Update_CloseRequest(core);
    };
    update::ShowUpdateDialog(core);
    EXPECT_EQ(common::ReadSetting(core, common::kUpdateSection, QStringLiteral("Com"), QString()),
              QStringLiteral("3"));

    QString shown;
    views.update.whileModal = [&] { shown = views.update.port; };
    update::ShowUpdateDialog(core);
    EXPECT_EQ(shown, QStringLiteral("3"));
    EXPECT_EQ(views.update.modalShowings, 2);
    EXPECT_FALSE(views.update.isOpen());
}

TEST_F(DialogCommandsTest, ChoosingAFileRemembersItsFolderAndNamesIt) {
    openDialog();
    views.prompts.fileAnswers.push_back(QStringLiteral("C:\\fw\\name.hex"));
    update::ChooseUpdateFile(core);

    ASSERT_EQ(views.prompts.fileDialogs.size(), 1u);
    const views::FileDialogSetup& setup = views.prompts.fileDialogs[0];
    EXPECT_FALSE(setup.save);
    EXPECT_EQ(setup.title, update::kOpenTitle);
    EXPECT_TRUE(setup.folder.isEmpty());
    EXPECT_EQ(setup.fileName, QStringLiteral("*.HEX"));
    // "全てのファイル" shows every file, those whose names have no dot included.
    const QString allFiles = setup.filter.split(QStringLiteral(";;")).value(1);
    EXPECT_TRUE(allFiles.startsWith(QStringLiteral("全てのファイル ("))) << allFiles.toStdString();
    const QString patterns = allFiles.section(u'(', 1).chopped(1);
    for (const char* name : {"zkor638", "zkor638.hex", "ZKOR638.HEX"})
        EXPECT_TRUE(QDir::match(patterns, QString::fromLatin1(name))) << name;
    EXPECT_EQ(
        common::ReadSetting(core, common::kUpdateSection, QStringLiteral("OPEN_DIR0"), QString()),
        QStringLiteral("C:\\fw"));
    EXPECT_EQ(status(), QStringLiteral("ファイル名：name.hexを指定しました。"));
    EXPECT_EQ(views.update.file, QStringLiteral("C:\\fw\\name.hex"));
    EXPECT_EQ(core.updateDialog.UpdateFileName, QStringLiteral("C:\\fw\\name.hex"));
    EXPECT_TRUE(views.update.updateAllowed);

    views.prompts.fileAnswers.push_back(QString());
    update::ChooseUpdateFile(core);
    ASSERT_EQ(views.prompts.fileDialogs.size(), 2u);
    EXPECT_EQ(views.prompts.fileDialogs[1].folder, QStringLiteral("C:\\fw"));
    EXPECT_EQ(core.updateDialog.UpdateFileName, QStringLiteral("C:\\fw\\name.hex"))
        << "a cancel keeps the file";
}

TEST_F(DialogCommandsTest, OpenNeedsSomeTextInThePortList) {
    openDialog();
    views.update.port.clear();
    update::ChooseUpdateFile(core);
    EXPECT_TRUE(views.prompts.fileDialogs.empty());
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].text, update::kSetPortNumber);

    views.update.port = QStringLiteral("?");
    views.prompts.fileAnswers.push_back(QString());
    update::ChooseUpdateFile(core);
    EXPECT_EQ(views.prompts.fileDialogs.size(), 1u);
}

TEST_F(DialogCommandsTest, UpdateWithoutAFileSaysSo) {
    openDialog();
    views.update.port = QStringLiteral("1");
    update::UpdateFirmware(core);
    EXPECT_EQ(status(), update::kNoUpdateFile);
    EXPECT_TRUE(comLine.open) << "nothing was taken from the main window";
    EXPECT_EQ(line.opens, 0);
}

TEST_F(DialogCommandsTest, UpdateOnAPortThatCannotBeOpened) {
    openDialog();
    line.openFails = true;
    runUpdate(writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94})}));
    EXPECT_EQ(status(), update::kPortNotOpened);
    EXPECT_TRUE(line.writes.empty());
}

TEST_F(DialogCommandsTest, TransferHoldsTheDialogUntilItEnds) {
    openDialog();
    const QString path =
        writeFile(QStringLiteral("fw.hex"), {HexRecordLine(0x0010, {0x0C, 0x94, 0x0D, 0x94})});
    bool checked = false;
    line.answer = [&](const QByteArray& written) {
        if (written.size() != 4 || checked)
            return written.size() == 4 ? QByteArray(1, '\x00') : QByteArray();
        checked = true;
        EXPECT_EQ(views.update.transfer, Transfer::Running);
        EXPECT_FALSE(views.update.versionReadAllowed);
        update::Dialog_Update_CloseRequest(core);
        update::Dialog_Update_CloseRequest(core);
        update::UpdateFirmware(core);
        update::ChooseUpdateFile(core);
        update::ShowUpdateDialog(core);
        EXPECT_TRUE(views.update.isOpen());
        EXPECT_TRUE(line.open);
        return Bytes({0xA8});
    };
    runUpdate(path);

    EXPECT_TRUE(checked);
    EXPECT_EQ(packets().size(), 2u) << "no second transfer started";
    EXPECT_EQ(views.prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(views.update.modalShowings, 0);
    EXPECT_EQ(views.update.openings, 1);
    EXPECT_EQ(views.update.transfer, Transfer::Idle);
    EXPECT_TRUE(views.update.updateAllowed);
    EXPECT_FALSE(views.update.versionReadAllowed) << "off until the dialog is opened again";
    EXPECT_FALSE(core.operation.OperationRunning);
}

TEST_F(DialogCommandsTest, ClosingGivesThePortBackToTheMainWindow) {
    views.update.whileModal = [this] {
        views.update.port = QStringLiteral("1");
        line.answer = [](const QByteArray&) { return QByteArray(16, 'Z'); };
        update::ReadLoaderVersion(core);
        EXPECT_TRUE(line.open);
        EXPECT_FALSE(comLine.open);
        update::Dialog_Update_CloseRequest(core);
    };
    update::ShowUpdateDialog(core);

    EXPECT_FALSE(line.open);
    EXPECT_TRUE(comLine.open);
    EXPECT_EQ(comLine.portNumber, 3);
    EXPECT_EQ(core.MSComm100, nullptr);
}

TEST_F(DialogCommandsTest, PortTheMainWindowNeverOpenedStaysClosed) {
    comLine.open = false;
    views.update.whileModal = [this] {
        views.update.port = QStringLiteral("1");
        update::ReadLoaderVersion(core);
        update::Dialog_Update_CloseRequest(core);
    };
    update::ShowUpdateDialog(core);
    EXPECT_FALSE(comLine.open);
    EXPECT_EQ(comLine.opens, 0);
}

TEST_F(DialogCommandsTest, CloseBoxAlsoGivesThePortBack) {
    views.update.whileModal = [this] {
        views.update.port = QStringLiteral("1");
        update::ReadLoaderVersion(core);
        update::Dialog_Update_CloseRequest(core);
    };
    update::ShowUpdateDialog(core);
    EXPECT_TRUE(comLine.open);
    EXPECT_FALSE(views.update.isOpen());
}

// The dialog's commands keep their state in the core they are given: starting another core's dialog
// afresh (two front ends, or two boards) leaves it alone.
TEST_F(DialogCommandsTest, DialogStateGoesWithTheCore) {
    openDialog();
    const QString chosen = QStringLiteral("C:\\fw\\name.hex");
    views.prompts.fileAnswers.push_back(chosen);
    update::ChooseUpdateFile(core);
    ASSERT_EQ(core.updateDialog.UpdateFileName, chosen);
    ASSERT_TRUE(core.updateDialog.loaded);

    actions::Core other;
    update::resetDialog(other.updateDialog);
    EXPECT_EQ(core.updateDialog.UpdateFileName, chosen);
    EXPECT_TRUE(core.updateDialog.loaded);
}

TEST_F(DialogCommandsTest, MenuIsIgnoredWhileAnOperationRuns) {
    common::RunExclusive(core.operation, [this] { update::ShowUpdateDialog(core); });
    EXPECT_EQ(views.update.openings, 0);
    EXPECT_EQ(views.update.modalShowings, 0);
    EXPECT_TRUE(comLine.open);
}

}  // namespace
