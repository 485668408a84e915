#include "actions/file_commands.h"

#include <QStringList>
#include <algorithm>

#include "common/file_check.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "common/version.h"
#include "image/dumps.h"
#include "image/file_exists.h"
#include "image/hex_reader.h"
#include "image/hex_writer.h"
#include "image/images.h"
#include "views/dump_views.h"
#include "views/prompts.h"

namespace ui {

namespace {

// What the file dialog shows for one command. Filters are description|pattern pairs, patterns
// separated by ";"; keepName: start with the name the dialog returned last.
struct DialogSpec {
    bool save;
    const char* title;
    const char* filter;
    const char* settingsKey;
    bool keepName;
    const char* fileName;
};

constexpr DialogSpec kOpenDialog = {false,
                                    "コードファイル ＆ データファイルを開く",
                                    "Hex File|*.hex;*.rom|All Files|*.*|",
                                    "OPEN_DIR",
                                    true,
                                    ""};
constexpr DialogSpec kOpenCodeDialog = {
    false, "コードファイル(*.hex)を開く", "Hex File|*.hex;*.rom|All Files|*.*|", "OPEN_DIR", false,
    ""};
constexpr DialogSpec kOpenDataDialog = {
    false, "データファイル(*.eep)を開く", "eep File|*.eep|All Files|*.*|", "OPEN_DIR", false, ""};
constexpr DialogSpec kSaveAsDialog = {true,
                                      "コードファイル ＆ データファイルの保存",
                                      "Hex File|*.HEX|All Files|*.*|",
                                      "SAVE_DIR",
                                      true,
                                      ""};
constexpr DialogSpec kSaveAsCodeDialog = {
    true,   "コードファイル(*.hex)の保存", "Hex File|*.HEX|All Files|*.*|", "SAVE_DIR", false,
    "*.hex"};
constexpr DialogSpec kSaveAsDataDialog = {
    true,   "データファイル(*.eep)の保存", "Eep File|*.eep|All Files|*.*|", "SAVE_DIR", false,
    "*.eep"};

const QString kProgramCaption = QStringLiteral("Program : ");
const QString kProgramNotFound = QStringLiteral("Program : Not found HEX file");
const QString kEepromCaption = QStringLiteral("EEPROM : ");
const QString kEepromNotFound = QStringLiteral("EEPROM memory : Not found EEP file");

const QString kCannotOpen = QStringLiteral("指定されたファイルを開くことができませんでした。");
const QString kReloadName = QStringLiteral("再ロードするファイル名 ： ");
const QString kReloadUnset = QStringLiteral(
    "再ロードするファイルが未指定です。 "
    "一度、メニューバーのファイルからＨＥＸファイルを開くと自動的にファイル名が指定されます。");
const QString kOpened = QStringLiteral("ファイルをオープンしました。");
const QString kNotOpenResult = QStringLiteral("ファイルがオープンされていません．");
const QString kNotOpenStatus = QStringLiteral("ファイルがオープンされていません");
const QString kSaved = QStringLiteral("ファイルを保存しました．");
const QString kOverwrite = QStringLiteral("ファイルが存在します。上書きしますか？");
const QString kPartlyRead = QStringLiteral(
    "開いたファイルが途中までしか読み込まれていないため、そのまま上書きすると読み込めなかった部分が"
    "失われます。保存先を指定してください。");

// "Hex File|*.hex;*.rom|All Files|*.*|" -> "Hex File (*.hex *.rom);;All Files (*)"
QString QtFilter(const char* filter) {
    const QStringList parts = QString::fromUtf8(filter).split(u'|', Qt::SkipEmptyParts);
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
        entries << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return entries.join(QStringLiteral(";;"));
}

// Shows the dialog of one command; the chosen path, or empty when cancelled.
QString AskFileName(Core& core, const DialogSpec& spec) {
    if (!spec.keepName) core.FileDialogName = QString::fromUtf8(spec.fileName);
    views::FileDialogSetup setup;
    setup.save = spec.save;
    setup.title = QString::fromUtf8(spec.title);
    setup.filter = QtFilter(spec.filter);
    setup.folder =
        app::ReadSetting(core, app::kSettingsSection, QString::fromLatin1(spec.settingsKey), {});
    setup.fileName = core.FileDialogName;
    // The save commands ask about an existing file themselves.
    setup.confirmOverwrite = false;
    const QString chosen = core.services.views.prompts->chooseFile(setup);
    if (!chosen.isEmpty()) core.FileDialogName = chosen;
    return chosen;
}

void RememberFolder(Core& core, const char* key, const QString& path) {
    app::WriteSetting(core, app::kSettingsSection, QString::fromLatin1(key), FolderOf(path));
}

// Asks before replacing an existing file; true to go on.
bool MayOverwrite(Core& core, const QString& path) {
    if (!image::FileExists(path)) return true;
    return core.services.views.prompts->messageBox(
               views::MessageIcon::Information, views::MessageButtons::OkCancel, image::kSaveTitle,
               kOverwrite) != views::MessageAnswer::Cancel;
}

// A file the user has chosen to replace holds the image now, so saving over it loses nothing.
void NoteSaved(bool saved, const QString& target, const QString& loaded, bool& partial) {
    if (saved && target == loaded) partial = false;
}

}  // namespace

QString DataFileNameFor(const QString& name) {
    return name.left(std::max<qsizetype>(0, name.size() - 3)) + QStringLiteral("eep");
}

QString FolderOf(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return slash < 0 ? QString() : path.left(slash);
}

bool IsCodeFileName(const QString& name) {
    const QString extension = name.right(4).toLower();
    return extension == QLatin1String(".hex") || extension == QLatin1String(".rom");
}

bool LoadCodeFile(Core& core) {
    core.services.views.dumps->setCaption(views::Memory::Program,
                                          kProgramCaption + core.images.CodeFileName);
    image::ClearFlashImage(core);
    const bool complete = image::ReadCodeHex(core);
    core.images.CodeLoadPartial = !complete;
    image::WriteFlashDump(core);
    image::ShowFlashDump(core);
    return complete;
}

bool ReadDataFile(Core& core) {
    image::ClearEepromImage(core);
    core.services.views.dumps->setCaption(views::Memory::Eeprom,
                                          kEepromCaption + core.images.DataFileName);
    core.images.DataLoadPartial = !image::ReadDataHex(core);
    return !core.images.DataLoadPartial;
}

bool LoadDataFile(Core& core) {
    if (image::FileExists(core.images.DataFileName)) return ReadDataFile(core);
    image::ClearEepromImage(core);
    core.images.DataLoadPartial = false;
    core.services.views.dumps->setCaption(views::Memory::Eeprom, kEepromNotFound);
    return true;
}

void mnuFileOpen_Click(Core& core) {
    if (!core.images.ReloadRequested) {
        const QString chosen = AskFileName(core, kOpenDialog);
        if (!chosen.isEmpty()) {
            core.images.CodeFileName = chosen;
            core.images.DataFileName = DataFileNameFor(chosen);
            // Neither new file is in the images until its read completes.
            core.images.CodeLoadPartial = true;
            core.images.DataLoadPartial = true;
        }
    }
    if (!core.images.CodeFileName.isEmpty() && !image::FileExists(core.images.CodeFileName)) {
        // What the path is (missing, a folder, a FIFO...) goes under the usual text.
        const QString why = app::InputFileProblem(core.images.CodeFileName);
        core.images.CodeFileName.clear();
        core.services.views.dumps->setCaption(views::Memory::Program, kProgramNotFound);
        image::ClearFlashImage(core);
        image::WriteFlashDump(core);
        image::ShowFlashDump(core);
        app::ShowMessage(core, app::MessageLayout::Result,
                         why.isEmpty() ? kCannotOpen : kCannotOpen + app::kCrLf + why);
        return;
    }
    if (!IsCodeFileName(core.images.CodeFileName)) {
        const QString shown =
            core.images.CodeFileName.isEmpty() ? QStringLiteral("?") : core.images.CodeFileName;
        app::ShowMessage(core, app::MessageLayout::Result,
                         kReloadName + shown + app::kCrLf + kReloadUnset);
        core.images.CodeFileName.clear();
        return;
    }
    // A read that stopped early has reported where; the command does not claim success.
    if (!LoadCodeFile(core)) return;
    RememberFolder(core, "OPEN_DIR", core.images.CodeFileName);
    const bool dataComplete = LoadDataFile(core);
    image::WriteEepromDump(core);
    image::ShowEepromDump(core);
    if (dataComplete) app::TraceLine(core, views::Panel::Message, kOpened);
}

void mnuFileOpenCode_Click(Core& core) {
    const QString chosen = AskFileName(core, kOpenCodeDialog);
    if (!chosen.isEmpty()) core.images.CodeFileName = chosen;
    if (!image::FileExists(core.images.CodeFileName)) return;
    if (IsCodeFileName(core.images.CodeFileName)) {
        if (LoadCodeFile(core)) RememberFolder(core, "OPEN_DIR", core.images.CodeFileName);
        return;
    }
    core.images.CodeFileName.clear();
    core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                            views::MessageButtons::Ok, app::MainCaption(),
                                            kCannotOpen);
}

void mnuFileOpenData_Click(Core& core) {
    const QString chosen = AskFileName(core, kOpenDataDialog);
    if (!chosen.isEmpty()) core.images.DataFileName = DataFileNameFor(chosen);
    LoadDataFile(core);
    image::WriteEepromDump(core);
    image::ShowEepromDump(core);
}

void mnuFileSave_Click(Core& core) {
    if (core.images.CodeFileName.isEmpty()) {
        app::ShowMessage(core, app::MessageLayout::Result, kNotOpenResult);
        app::TraceLine(core, views::Panel::Message, kNotOpenStatus);
        return;
    }
    // Overwriting a file the images hold only part of would destroy the rest of it: the user
    // names the target instead, and is asked before an existing file is replaced.
    if (core.images.CodeLoadPartial || core.images.DataLoadPartial) {
        // The user asked to overwrite: say why a dialog comes up instead.
        core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                                views::MessageButtons::Ok, image::kSaveTitle,
                                                kPartlyRead);
        mnuFileSaveAs_Click(core);
        return;
    }
    core.images.CodeSaveFileName = core.images.CodeFileName;
    core.images.DataSaveFileName = core.images.DataFileName;
    const bool codeSaved = image::WriteCodeHex(core);
    const bool dataSaved = image::WriteDataHex(core);
    // A failed save has shown its own message; the status must not say the files were saved.
    if (codeSaved && dataSaved) app::TraceLine(core, views::Panel::Message, kSaved);
}

void mnuFileSaveAs_Click(Core& core) {
    const QString chosen = AskFileName(core, kSaveAsDialog);
    if (chosen.isEmpty()) return;
    core.images.CodeSaveFileName = chosen;
    core.images.DataSaveFileName = DataFileNameFor(chosen);
    if (!MayOverwrite(core, core.images.CodeSaveFileName)) return;
    RememberFolder(core, "SAVE_DIR", chosen);
    NoteSaved(image::WriteCodeHex(core), core.images.CodeSaveFileName, core.images.CodeFileName,
              core.images.CodeLoadPartial);
    NoteSaved(image::WriteDataHex(core), core.images.DataSaveFileName, core.images.DataFileName,
              core.images.DataLoadPartial);
}

void mnuFileSaveAsCode_Click(Core& core) {
    const QString chosen = AskFileName(core, kSaveAsCodeDialog);
    if (chosen.isEmpty()) return;
    core.images.CodeSaveFileName = chosen;
    if (!MayOverwrite(core, core.images.CodeSaveFileName)) return;
    RememberFolder(core, "SAVE_DIR", chosen);
    NoteSaved(image::WriteCodeHex(core), core.images.CodeSaveFileName, core.images.CodeFileName,
              core.images.CodeLoadPartial);
}

void mnuFileSaveAsData_Click(Core& core) {
    const QString chosen = AskFileName(core, kSaveAsDataDialog);
    if (chosen.isEmpty()) return;
    core.images.DataSaveFileName = DataFileNameFor(chosen);
    if (!MayOverwrite(core, core.images.DataSaveFileName)) return;
    RememberFolder(core, "SAVE_DIR", chosen);
    NoteSaved(image::WriteDataHex(core), core.images.DataSaveFileName, core.images.DataFileName,
              core.images.DataLoadPartial);
}

}  // namespace ui
