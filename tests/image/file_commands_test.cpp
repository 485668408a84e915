#include "actions/file_commands.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "common/settings.h"
#include "common/text_file.h"
#include "hex_lines.h"
#include "image_fixture.h"

namespace {

const QString kOpened = QStringLiteral("ファイルをオープンしました。");
const QString kCannotOpen = QStringLiteral("指定されたファイルを開くことができませんでした。");
const QString kReloadName = QStringLiteral("再ロードするファイル名 ： ");
const QString kPartlyRead = QStringLiteral(
    "開いたファイルが途中までしか読み込まれていないため、そのまま上書きすると読み込めなかった部分が"
    "失われます。保存先を指定してください。");
const QString kReloadUnset = QStringLiteral(
    "再ロードするファイルが未指定です。 "
    "一度、メニューバーのファイルからＨＥＸファイルを開くと自動的にファイル名が指定されます。");

class FileCommands : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        core.images.FlashWords = 512;
        core.images.EepromBytes = 128;
    }
    // prog.hex with word 0 = 0x940C, prog.eep with byte 0 = 0x41.
    void writePair(const char* code = "prog.hex", bool withData = true) {
        ASSERT_TRUE(WriteLines(path(code), {Data(0, {0x0C, 0x94}), kEnd}));
        if (withData) {
            ASSERT_TRUE(WriteLines(actions::DataFileNameFor(path(code)), {Data(0, {0x41}), kEnd}));
        }
    }
    void choose(const QString& file) { views.prompts.fileAnswers.push_back(file); }
    void cancelDialogs(int count) {
        views.prompts.fileAnswers.insert(views.prompts.fileAnswers.end(), count, QString());
    }
    void answer(views::MessageAnswer answer) { views.prompts.boxAnswers.push_back(answer); }
    QString result() const { return views.message.shownText(); }
    QByteArray contents(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FileCommands, NamesAndFolders) {
    EXPECT_EQ(actions::DataFileNameFor(QStringLiteral("/d/prog.hex")),
              QStringLiteral("/d/prog.eep"));
    EXPECT_EQ(actions::DataFileNameFor(QStringLiteral("/d/prog.rom")),
              QStringLiteral("/d/prog.eep"));
    EXPECT_EQ(actions::DataFileNameFor(QStringLiteral("/d/data.bin")),
              QStringLiteral("/d/data.eep"));
    EXPECT_EQ(actions::DataFileNameFor(QStringLiteral("/d/prog.ihex")),
              QStringLiteral("/d/prog.ieep"));
    EXPECT_EQ(actions::DataFileNameFor(QStringLiteral("ab")), QStringLiteral("eep"));
    EXPECT_EQ(actions::FolderOf(QStringLiteral("/d/e/prog.hex")), QStringLiteral("/d/e"));
    EXPECT_EQ(actions::FolderOf(QStringLiteral("C:\\work\\prog.hex")), QStringLiteral("C:\\work"));
    EXPECT_EQ(actions::FolderOf(QStringLiteral("prog.hex")), QString());
    EXPECT_TRUE(actions::IsCodeFileName(QStringLiteral("a.HEX")));
    EXPECT_TRUE(actions::IsCodeFileName(QStringLiteral("a.Rom")));
    EXPECT_FALSE(actions::IsCodeFileName(QStringLiteral("a.ihx")));
    EXPECT_FALSE(actions::IsCodeFileName(QString()));
}

TEST_F(FileCommands, EachCommandShowsItsOwnDialog) {
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"),
                         QStringLiteral("/open"));
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("SAVE_DIR"),
                         QStringLiteral("/save"));
    cancelDialogs(6);
    actions::mnuFileOpenCode_Click(core);
    actions::mnuFileOpenData_Click(core);
    actions::mnuFileSaveAsCode_Click(core);
    actions::mnuFileSaveAsData_Click(core);
    actions::mnuFileSaveAs_Click(core);
    actions::mnuFileOpen_Click(core);
    const struct {
        bool save;
        const char* title;
        const char* filter;
        const char* folder;
        const char* name;
    } expected[] = {
        {false, "コードファイル(*.hex)を開く", "Hex File (*.hex *.rom);;ELF File (*.elf);;All Files (*)", "/open",
         ""},
        {false, "データファイル(*.eep)を開く", "eep File (*.eep);;All Files (*)", "/open", ""},
        {true, "コードファイル(*.hex)の保存", "Hex File (*.HEX);;All Files (*)", "/save", "*.hex"},
        {true, "データファイル(*.eep)の保存", "Eep File (*.eep);;All Files (*)", "/save", "*.eep"},
        // The pair dialogs start with the name the shared dialog holds last.
        {true, "コードファイル ＆ データファイルの保存", "Hex File (*.HEX);;All Files (*)", "/save",
         "*.eep"},
        {false, "コードファイル ＆ データファイルを開く", "Hex File (*.hex *.rom);;ELF File (*.elf);;All Files (*)",
         "/open", "*.eep"},
    };
    ASSERT_EQ(views.prompts.fileDialogs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const views::FileDialogSetup& d = views.prompts.fileDialogs[i];
        EXPECT_EQ(d.save, expected[i].save) << i;
        EXPECT_EQ(d.title, QString::fromUtf8(expected[i].title)) << i;
        EXPECT_EQ(d.filter, QString::fromUtf8(expected[i].filter)) << i;
        EXPECT_EQ(d.folder, QString::fromUtf8(expected[i].folder)) << i;
        EXPECT_EQ(d.fileName, QString::fromUtf8(expected[i].name)) << i;
        EXPECT_FALSE(d.confirmOverwrite) << i;
    }
}

TEST_F(FileCommands, OpenLoadsThePairAndNamesIt) {
    writePair();
    choose(path("prog.hex"));
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(core.images.CodeFileName, path("prog.hex"));
    EXPECT_EQ(core.images.DataFileName, path("prog.eep"));
    EXPECT_EQ(core.images.FlashImage[0], 0x94);
    EXPECT_EQ(core.images.EepromImage[0], 0x41);
    EXPECT_EQ(views.dumps.program.caption, QStringLiteral("Program : ") + path("prog.hex"));
    EXPECT_EQ(views.dumps.eeprom.caption, QStringLiteral("EEPROM : ") + path("prog.eep"));
    EXPECT_TRUE(views.dumps.program.text.startsWith(QStringLiteral("0000: 940C")));
    EXPECT_TRUE(views.dumps.eeprom.text.startsWith(QStringLiteral("0000: 41 FF")));
    EXPECT_EQ(views.status.text(views::Panel::Message), kOpened);
    EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"), {}),
              folder().chopped(1));
}

TEST_F(FileCommands, OpenWithoutADataFileBlanksTheEeprom) {
    writePair("prog.hex", false);
    core.images.EepromImage[3] = 0x12;
    choose(path("prog.hex"));
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(views.dumps.eeprom.caption, QStringLiteral("EEPROM memory : Not found EEP file"));
    EXPECT_EQ(core.images.EepromImage[3], 0xFF);
    EXPECT_EQ(core.images.FlashImage[0], 0x94);
    EXPECT_EQ(views.status.text(views::Panel::Message), kOpened);
}

TEST_F(FileCommands, OpenOfANameWithoutACodeExtensionShowsTheReloadMessage) {
    writePair("prog.ihx", false);
    choose(path("prog.ihx"));
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(result(), kReloadName + path("prog.ihx") + QStringLiteral("\r\n") + kReloadUnset);
    EXPECT_EQ(core.images.CodeFileName, QString());
    EXPECT_EQ(core.images.FlashImage[0], 0xFF);
}

TEST_F(FileCommands, ReloadBeforeAnyFileWasOpened) {
    core.images.ReloadRequested = true;
    actions::mnuFileOpen_Click(core);
    EXPECT_TRUE(views.prompts.fileDialogs.empty());
    EXPECT_EQ(result(), kReloadName + QStringLiteral("?\r\n") + kReloadUnset);
}

TEST_F(FileCommands, ReloadReadsTheChangedFileAndAVanishedOneClearsOnlyTheFlash) {
    writePair();
    choose(path("prog.hex"));
    actions::mnuFileOpen_Click(core);
    ASSERT_TRUE(WriteLines(path("prog.hex"), {Data(0, {0x01, 0x02}), kEnd}));
    core.images.ReloadRequested = true;
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(core.images.FlashImage[0], 0x02);
    EXPECT_EQ(views.prompts.fileDialogs.size(), 1u);

    ASSERT_TRUE(QFile::remove(path("prog.hex")));
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(core.images.CodeFileName, QString());
    EXPECT_EQ(views.dumps.program.caption, QStringLiteral("Program : Not found HEX file"));
    EXPECT_EQ(core.images.FlashImage[0], 0xFF);
    EXPECT_EQ(core.images.EepromImage[0], 0x41);
    EXPECT_EQ(result(), kCannotOpen + QStringLiteral("\r\nファイルがありません"));
}

// A FIFO without a writer would hold the open for ever, a device would be read as empty: the
// open says what the path is, under the usual text, without opening it.
TEST_F(FileCommands, OpeningWhatIsNoRegularFileSaysWhatItIs) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.hex")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(path("folder.hex")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.hex")));
    const struct {
        QString file;
        QString says;
    } cases[] = {
        {path("fifo.hex"),
         QStringLiteral("通常のファイルではありません (パイプ、FIFO、デバイスなど)")},
        {path("zero.hex"),
         QStringLiteral("通常のファイルではありません (パイプ、FIFO、デバイスなど)")},
        {path("folder.hex"), QStringLiteral("フォルダです")},
        {path("gone.hex"), QStringLiteral("ファイルがありません")},
    };
    for (const auto& c : cases) {
        choose(c.file);
        actions::mnuFileOpen_Click(core);
        EXPECT_EQ(result(), kCannotOpen + QStringLiteral("\r\n") + c.says) << c.file.toStdString();
        EXPECT_EQ(core.images.CodeFileName, QString());
        EXPECT_EQ(views.dumps.program.caption, QStringLiteral("Program : Not found HEX file"));
    }
}

TEST_F(FileCommands, ADamagedCodeFileIsNotReportedAsOpened) {
    ASSERT_TRUE(WriteLines(path("bad.hex"), {Data(0, {0x0C, 0x94}), ":0200100011", kEnd}));
    ASSERT_TRUE(WriteLines(path("bad.eep"), {Data(0, {0x41}), kEnd}));
    core.images.EepromImage[0] = 0x99;
    choose(path("bad.hex"));
    actions::mnuFileOpen_Click(core);
    EXPECT_NE(views.status.text(views::Panel::Message), kOpened);
    EXPECT_TRUE(views.status.text(views::Panel::Message)
                    .startsWith(QStringLiteral("HEX ファイルのオープンエラー")));
    EXPECT_TRUE(result().contains(QStringLiteral("2 行目")));
    // The dump shows how far the file got; the data file is not read.
    EXPECT_TRUE(views.dumps.program.text.startsWith(QStringLiteral("0000: 940C")));
    EXPECT_EQ(core.images.EepromImage[0], 0x99);
    EXPECT_FALSE(traceText().contains(kOpened));
}

TEST_F(FileCommands, ADamagedDataFileIsNotReportedAsOpened) {
    writePair();
    ASSERT_TRUE(WriteLines(path("prog.eep"),
                           {Data(0, {0x41}), Data(1, {0x42}).toLower().replace("4", "x")}));
    choose(path("prog.hex"));
    actions::mnuFileOpen_Click(core);
    EXPECT_TRUE(views.status.text(views::Panel::Message)
                    .startsWith(QStringLiteral("EEP  ファイルのオープンエラー")));
    EXPECT_EQ(core.images.EepromImage[0], 0x41);
    EXPECT_EQ(core.images.EepromImage[1], 0xFF);
    EXPECT_TRUE(views.dumps.eeprom.text.startsWith(QStringLiteral("0000: 41 FF")));
}

TEST_F(FileCommands, OpenCodeOnlyLeavesTheDataSideAlone) {
    writePair();
    core.images.EepromImage[0] = 0x77;
    choose(path("prog.hex"));
    actions::mnuFileOpenCode_Click(core);
    EXPECT_EQ(core.images.FlashImage[0], 0x94);
    EXPECT_EQ(core.images.EepromImage[0], 0x77);
    EXPECT_EQ(core.images.DataFileName, QString());
    EXPECT_EQ(views.dumps.program.caption, QStringLiteral("Program : ") + path("prog.hex"));

    // Another extension: the information box with the main window's caption.
    writePair("prog.ihx", false);
    choose(path("prog.ihx"));
    actions::mnuFileOpenCode_Click(core);
    EXPECT_EQ(core.images.CodeFileName, QString());
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].icon, views::MessageIcon::Information);
    EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("Mireth Version 6.5.5"));
    EXPECT_EQ(views.prompts.boxes[0].text, kCannotOpen);
}

TEST_F(FileCommands, OpenDataTakesTheEepNameOfTheChoice) {
    writePair();
    choose(path("prog.hex"));
    actions::mnuFileOpenData_Click(core);
    EXPECT_EQ(core.images.DataFileName, path("prog.eep"));
    EXPECT_EQ(core.images.EepromImage[0], 0x41);
    EXPECT_EQ(core.images.FlashImage[0], 0xFF);
    // Cancelled with a name that has no file: the EEPROM is blanked.
    core.images.DataFileName = path("gone.eep");
    cancelDialogs(1);
    actions::mnuFileOpenData_Click(core);
    EXPECT_EQ(core.images.EepromImage[0], 0xFF);
    EXPECT_EQ(views.dumps.eeprom.caption, QStringLiteral("EEPROM memory : Not found EEP file"));
}

TEST_F(FileCommands, SaveWithoutAnOpenFile) {
    actions::mnuFileSave_Click(core);
    EXPECT_EQ(result(), QStringLiteral("ファイルがオープンされていません．"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ファイルがオープンされていません"));
}

TEST_F(FileCommands, SaveOverwritesTheOpenedPairWithoutAsking) {
    writePair();
    choose(path("prog.hex"));
    actions::mnuFileOpen_Click(core);
    core.images.FlashImage[2] = 0x12;
    actions::mnuFileSave_Click(core);
    EXPECT_TRUE(views.prompts.boxes.empty());
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("ファイルを保存しました．"));
    EXPECT_TRUE(contents(path("prog.hex")).startsWith(":100000000C94FF12"));
    EXPECT_TRUE(contents(path("prog.eep")).startsWith(":1000000041FF"));
}

TEST_F(FileCommands, SaveNeverReplacesAFileWhoseReadStopped) {
    const QByteArray damaged = ":0200100011";
    const struct {
        const char* why;
        const char* damagedFile;
        void (*open)(actions::Core& core);
    } cases[] = {
        {"damaged code file", "prog.hex", actions::mnuFileOpen_Click},
        {"damaged data file", "prog.eep", actions::mnuFileOpen_Click},
        // The case before has loaded the code side whole.
        {"damaged data file opened alone", "prog.eep", actions::mnuFileOpenData_Click},
    };
    for (const auto& c : cases) {
        writePair();
        ASSERT_TRUE(WriteLines(path(c.damagedFile),
                               {Data(0, {0x0C, 0x94}), damaged, Data(0x20, {1, 2}), kEnd}));
        const QByteArray code = contents(path("prog.hex"));
        const QByteArray data = contents(path("prog.eep"));
        core.images.CodeFileName = path("prog.hex");
        choose(path("prog.hex"));
        c.open(core);
        const std::size_t dialogs = views.prompts.fileDialogs.size();
        views.prompts.boxes.clear();
        // A note says why, then the save-as dialog comes up instead; cancelling it writes nothing.
        std::size_t boxesBeforeDialog = 0;
        views.prompts.onFileDialog = [&] { boxesBeforeDialog = views.prompts.boxes.size(); };
        cancelDialogs(1);
        actions::mnuFileSave_Click(core);
        ASSERT_EQ(views.prompts.boxes.size(), 1u) << c.why;
        EXPECT_EQ(boxesBeforeDialog, 1u) << c.why;
        EXPECT_EQ(views.prompts.boxes[0].text, kPartlyRead) << c.why;
        EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("ファイル保存")) << c.why;
        EXPECT_EQ(views.prompts.boxes[0].buttons, views::MessageButtons::Ok) << c.why;
        ASSERT_EQ(views.prompts.fileDialogs.size(), dialogs + 1) << c.why;
        EXPECT_TRUE(views.prompts.fileDialogs.back().save) << c.why;
        EXPECT_EQ(views.prompts.fileDialogs.back().title,
                  QStringLiteral("コードファイル ＆ データファイルの保存"))
            << c.why;
        EXPECT_EQ(contents(path("prog.hex")), code) << c.why;
        EXPECT_EQ(contents(path("prog.eep")), data) << c.why;
        EXPECT_NE(views.status.text(views::Panel::Message),
                  QStringLiteral("ファイルを保存しました．"))
            << c.why;
    }
}

TEST_F(FileCommands, AStoppedReadIsSavedInPlaceOnceReloadedOrChosenAgain) {
    writePair();
    ASSERT_TRUE(WriteLines(path("prog.hex"), {Data(0, {0x0C, 0x94}), ":0200100011", kEnd}));
    choose(path("prog.hex"));
    actions::mnuFileOpen_Click(core);
    // Choosing the loaded file in the dialog asks first; after that it holds the image.
    choose(path("prog.hex"));
    answer(views::MessageAnswer::Ok);
    actions::mnuFileSave_Click(core);
    ASSERT_EQ(views.prompts.boxes.size(), 2u);
    EXPECT_EQ(views.prompts.boxes[0].text, kPartlyRead);
    EXPECT_EQ(views.prompts.boxes[1].text,
              QStringLiteral("ファイルが存在します。上書きしますか？"));
    EXPECT_TRUE(contents(path("prog.hex")).startsWith(":100000000C94FFFF"));
    core.images.FlashImage[2] = 0x12;
    actions::mnuFileSave_Click(core);
    EXPECT_EQ(views.prompts.fileDialogs.size(), 2u);
    EXPECT_TRUE(contents(path("prog.hex")).startsWith(":100000000C94FF12"));

    // A reload of the mended file makes the plain save write in place again.
    ASSERT_TRUE(WriteLines(path("prog.hex"), {":0200100011", kEnd}));
    core.images.ReloadRequested = true;
    actions::mnuFileOpen_Click(core);
    ASSERT_TRUE(WriteLines(path("prog.hex"), {Data(0, {0x01, 0x02}), kEnd}));
    actions::mnuFileOpen_Click(core);
    core.images.ReloadRequested = false;
    actions::mnuFileSave_Click(core);
    EXPECT_EQ(views.prompts.fileDialogs.size(), 2u);
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("ファイルを保存しました．"));
    EXPECT_TRUE(contents(path("prog.hex")).startsWith(":100000000102FFFF"));
}

TEST_F(FileCommands, SaveAfterOpeningOnlyACodeFileFailsForTheDataAndSaysSo) {
    writePair("prog.hex", false);
    choose(path("prog.hex"));
    actions::mnuFileOpenCode_Click(core);
    actions::mnuFileSave_Click(core);
    EXPECT_TRUE(contents(path("prog.hex")).startsWith(":100000000C94"));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].text, QStringLiteral("ファイル保存できませんでした。"));
    EXPECT_NE(views.status.text(views::Panel::Message), QStringLiteral("ファイルを保存しました．"));
}

TEST_F(FileCommands, SaveAsOntoAnExistingPairAsksOnceAndKeepsTheOpenedNames) {
    writePair("old.hex");
    core.images.CodeFileName = path("opened.hex");
    core.images.FlashImage[0] = 0x55;
    choose(path("old.hex"));
    answer(views::MessageAnswer::Cancel);
    actions::mnuFileSaveAs_Click(core);
    EXPECT_TRUE(contents(path("old.hex")).startsWith(":020000000C94"));
    choose(path("old.hex"));
    answer(views::MessageAnswer::Ok);
    actions::mnuFileSaveAs_Click(core);
    ASSERT_EQ(views.prompts.boxes.size(), 2u);
    EXPECT_EQ(views.prompts.boxes[1].text,
              QStringLiteral("ファイルが存在します。上書きしますか？"));
    EXPECT_EQ(views.prompts.boxes[1].caption, QStringLiteral("ファイル保存"));
    EXPECT_EQ(views.prompts.boxes[1].buttons, views::MessageButtons::OkCancel);
    EXPECT_TRUE(contents(path("old.hex")).startsWith(":10000000FF55"));
    EXPECT_TRUE(contents(path("old.eep")).startsWith(":10000000FFFF"));
    EXPECT_EQ(core.images.CodeFileName, path("opened.hex"));
    EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("SAVE_DIR"), {}),
              folder().chopped(1));
}

TEST_F(FileCommands, SaveAsCodeOrDataWritesOneFile) {
    choose(path("code.bin"));
    actions::mnuFileSaveAsCode_Click(core);
    EXPECT_TRUE(QFile::exists(path("code.bin")));
    EXPECT_FALSE(QFile::exists(path("code.eep")));
    choose(path("data.bin"));
    actions::mnuFileSaveAsData_Click(core);
    EXPECT_TRUE(QFile::exists(path("data.eep")));
    EXPECT_FALSE(QFile::exists(path("data.bin")));
    EXPECT_TRUE(views.prompts.boxes.empty());
}

TEST_F(FileCommands, CancelledSaveDialogsWriteNothing) {
    cancelDialogs(3);
    actions::mnuFileSaveAs_Click(core);
    actions::mnuFileSaveAsCode_Click(core);
    actions::mnuFileSaveAsData_Click(core);
    EXPECT_EQ(views.prompts.fileDialogs.size(), 3u);
    EXPECT_EQ(core.images.CodeSaveFileName, QString());
    EXPECT_EQ(core.images.DataSaveFileName, QString());
    EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("SAVE_DIR"),
                                  QStringLiteral("unset")),
              QStringLiteral("unset"));
}

}  // namespace

// A file named on mireth's command line opens without a dialog, as the dialog's choice would.
TEST_F(FileCommands, ANamedFileOpensAsTheOpenCommandOpensItsChoice) {
    writePair();
    actions::OpenNamedFile(core, path("prog.hex"));
    EXPECT_TRUE(views.prompts.fileDialogs.empty());
    EXPECT_EQ(core.images.CodeFileName, path("prog.hex"));
    EXPECT_EQ(core.images.DataFileName, path("prog.eep"));
    EXPECT_TRUE(views.dumps.program.text.startsWith(QStringLiteral("0000: 940C")));
    EXPECT_TRUE(views.dumps.eeprom.text.startsWith(QStringLiteral("0000: 41 FF")));
    EXPECT_EQ(views.status.text(views::Panel::Message), kOpened);
    EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"), {}),
              actions::FolderOf(path("prog.hex")));
    // Reload reads the same pair again.
    ASSERT_TRUE(WriteLines(path("prog.hex"), {Data(0, {0x01, 0x02}), kEnd}));
    core.images.ReloadRequested = true;
    actions::mnuFileOpen_Click(core);
    EXPECT_EQ(core.images.FlashImage[0], 0x02);
}

TEST_F(FileCommands, ANamedDataFileOpensAloneAndLeavesTheCodeSide) {
    writePair();
    core.images.FlashImage[0] = 0x77;
    actions::OpenNamedFile(core, path("prog.eep"));
    EXPECT_EQ(core.images.DataFileName, path("prog.eep"));
    EXPECT_EQ(core.images.CodeFileName, QString());
    EXPECT_EQ(core.images.EepromImage[0], 0x41);
    EXPECT_EQ(core.images.FlashImage[0], 0x77);
    EXPECT_EQ(views.dumps.eeprom.caption, QStringLiteral("EEPROM : ") + path("prog.eep"));
}

TEST_F(FileCommands, ANamedFileThatCannotBeOpenedGetsTheOpenCommandsMessages) {
    // A name of another kind gets the open command's message for a name it cannot read.
    const struct {
        const char* name;
        bool exists;
    } cases[] = {{"gone.hex", false}, {"gone.eep", false}, {"prog.ihx", true}};
    for (const auto& c : cases) {
        if (c.exists) writePair(c.name, false);
        core.images.EepromImage[0] = 0x55;
        actions::OpenNamedFile(core, path(c.name));
        // A file that is not there says so under the open error.
        EXPECT_EQ(result(),
                  c.exists ? kReloadName + path(c.name) + common::kCrLf + kReloadUnset
                           : kCannotOpen + common::kCrLf + QStringLiteral("ファイルがありません"))
            << c.name;
        EXPECT_EQ(core.images.CodeFileName, QString()) << c.name;
        EXPECT_EQ(core.images.EepromImage[0], 0x55) << c.name;
        EXPECT_NE(views.status.text(views::Panel::Message), kOpened) << c.name;
    }
}
