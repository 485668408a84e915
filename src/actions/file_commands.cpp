#include "actions/file_commands.h"

#include <QStringList>
#include <algorithm>

#include "common/messages.h"
#include "common/settings.h"
#include "common/state.h"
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

QString& DialogFileName() { return app::state().FileDialogName; }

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
QString AskFileName(const DialogSpec& spec) {
    if (!spec.keepName) DialogFileName() = QString::fromUtf8(spec.fileName);
    views::FileDialogSetup setup;
    setup.save = spec.save;
    setup.title = QString::fromUtf8(spec.title);
    setup.filter = QtFilter(spec.filter);
    setup.folder = app::ReadSetting(app::state(), app::kSettingsSection,
                                    QString::fromLatin1(spec.settingsKey), {});
    setup.fileName = DialogFileName();
    // The save commands ask about an existing file themselves.
    setup.confirmOverwrite = false;
    const QString chosen = app::state().services.views.prompts->chooseFile(setup);
    if (!chosen.isEmpty()) DialogFileName() = chosen;
    return chosen;
}

void RememberFolder(const char* key, const QString& path) {
    app::WriteSetting(app::state(), app::kSettingsSection, QString::fromLatin1(key),
                      FolderOf(path));
}

// Loads CodeFileName into the cleared flash image and shows the dump, however far the file
// was read; false when the read stopped early (reported by the reader).
bool LoadCodeFile() {
    app::state().services.views.dumps->setCaption(
        views::Memory::Program, kProgramCaption + app::state().images.CodeFileName);
    image::ClearFlashImage(app::state());
    const bool complete = image::ReadCodeHex(app::state());
    app::state().images.CodeLoadPartial = !complete;
    image::WriteFlashDump(app::state());
    image::ShowFlashDump(app::state());
    return complete;
}

// Loads DataFileName into the cleared EEPROM image when the file is there; an absent file leaves
// the image blank. The dump is refreshed by the caller.
bool LoadDataFile() {
    ui::Core& s = app::state();
    image::ClearEepromImage(app::state());
    s.images.DataLoadPartial = false;
    if (!image::FileExists(s.images.DataFileName)) {
        s.services.views.dumps->setCaption(views::Memory::Eeprom, kEepromNotFound);
        return true;
    }
    s.services.views.dumps->setCaption(views::Memory::Eeprom,
                                       kEepromCaption + s.images.DataFileName);
    s.images.DataLoadPartial = !image::ReadDataHex(app::state());
    return !s.images.DataLoadPartial;
}

// Asks before replacing an existing file; true to go on.
bool MayOverwrite(const QString& path) {
    if (!image::FileExists(path)) return true;
    return app::state().services.views.prompts->messageBox(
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

void mnuFileOpen_Click() {
    ui::Core& s = app::state();
    if (!s.images.ReloadRequested) {
        const QString chosen = AskFileName(kOpenDialog);
        if (!chosen.isEmpty()) {
            s.images.CodeFileName = chosen;
            s.images.DataFileName = DataFileNameFor(chosen);
            // Neither new file is in the images until its read completes.
            s.images.CodeLoadPartial = true;
            s.images.DataLoadPartial = true;
        }
    }
    if (!s.images.CodeFileName.isEmpty() && !image::FileExists(s.images.CodeFileName)) {
        s.images.CodeFileName.clear();
        s.services.views.dumps->setCaption(views::Memory::Program, kProgramNotFound);
        image::ClearFlashImage(app::state());
        image::WriteFlashDump(app::state());
        image::ShowFlashDump(app::state());
        app::ShowMessage(app::state(), app::MessageLayout::Result, kCannotOpen);
        return;
    }
    if (!IsCodeFileName(s.images.CodeFileName)) {
        const QString shown =
            s.images.CodeFileName.isEmpty() ? QStringLiteral("?") : s.images.CodeFileName;
        app::ShowMessage(app::state(), app::MessageLayout::Result,
                         kReloadName + shown + QStringLiteral("\r\n") + kReloadUnset);
        s.images.CodeFileName.clear();
        return;
    }
    // A read that stopped early has reported where; the command does not claim success.
    if (!LoadCodeFile()) return;
    RememberFolder("OPEN_DIR", s.images.CodeFileName);
    const bool dataComplete = LoadDataFile();
    image::WriteEepromDump(app::state());
    image::ShowEepromDump(app::state());
    if (dataComplete) app::TraceLine(app::state(), views::Panel::Message, kOpened);
}

void mnuFileOpenCode_Click() {
    ui::Core& s = app::state();
    const QString chosen = AskFileName(kOpenCodeDialog);
    if (!chosen.isEmpty()) s.images.CodeFileName = chosen;
    if (!image::FileExists(s.images.CodeFileName)) return;
    if (IsCodeFileName(s.images.CodeFileName)) {
        if (LoadCodeFile()) RememberFolder("OPEN_DIR", s.images.CodeFileName);
        return;
    }
    s.images.CodeFileName.clear();
    app::state().services.views.prompts->messageBox(views::MessageIcon::Information,
                                                    views::MessageButtons::Ok, app::MainCaption(),
                                                    kCannotOpen);
}

void mnuFileOpenData_Click() {
    ui::Core& s = app::state();
    const QString chosen = AskFileName(kOpenDataDialog);
    if (!chosen.isEmpty()) s.images.DataFileName = DataFileNameFor(chosen);
    LoadDataFile();
    image::WriteEepromDump(app::state());
    image::ShowEepromDump(app::state());
}

void mnuFileSave_Click() {
    ui::Core& s = app::state();
    if (s.images.CodeFileName.isEmpty()) {
        app::ShowMessage(app::state(), app::MessageLayout::Result, kNotOpenResult);
        app::TraceLine(app::state(), views::Panel::Message, kNotOpenStatus);
        return;
    }
    // Overwriting a file the images hold only part of would destroy the rest of it: the user
    // names the target instead, and is asked before an existing file is replaced.
    if (s.images.CodeLoadPartial || s.images.DataLoadPartial) {
        // The user asked to overwrite: say why a dialog comes up instead.
        app::state().services.views.prompts->messageBox(views::MessageIcon::Information,
                                                        views::MessageButtons::Ok,
                                                        image::kSaveTitle, kPartlyRead);
        mnuFileSaveAs_Click();
        return;
    }
    s.images.CodeSaveFileName = s.images.CodeFileName;
    s.images.DataSaveFileName = s.images.DataFileName;
    const bool codeSaved = image::WriteCodeHex(app::state());
    const bool dataSaved = image::WriteDataHex(app::state());
    // A failed save has shown its own message; the status must not say the files were saved.
    if (codeSaved && dataSaved) app::TraceLine(app::state(), views::Panel::Message, kSaved);
}

void mnuFileSaveAs_Click() {
    ui::Core& s = app::state();
    const QString chosen = AskFileName(kSaveAsDialog);
    if (chosen.isEmpty()) return;
    s.images.CodeSaveFileName = chosen;
    s.images.DataSaveFileName = DataFileNameFor(chosen);
    if (!MayOverwrite(s.images.CodeSaveFileName)) return;
    RememberFolder("SAVE_DIR", chosen);
    NoteSaved(image::WriteCodeHex(app::state()), s.images.CodeSaveFileName, s.images.CodeFileName,
              s.images.CodeLoadPartial);
    NoteSaved(image::WriteDataHex(app::state()), s.images.DataSaveFileName, s.images.DataFileName,
              s.images.DataLoadPartial);
}

void mnuFileSaveAsCode_Click() {
    ui::Core& s = app::state();
    const QString chosen = AskFileName(kSaveAsCodeDialog);
    if (chosen.isEmpty()) return;
    s.images.CodeSaveFileName = chosen;
    if (!MayOverwrite(s.images.CodeSaveFileName)) return;
    RememberFolder("SAVE_DIR", chosen);
    NoteSaved(image::WriteCodeHex(app::state()), s.images.CodeSaveFileName, s.images.CodeFileName,
              s.images.CodeLoadPartial);
}

void mnuFileSaveAsData_Click() {
    ui::Core& s = app::state();
    const QString chosen = AskFileName(kSaveAsDataDialog);
    if (chosen.isEmpty()) return;
    s.images.DataSaveFileName = DataFileNameFor(chosen);
    if (!MayOverwrite(s.images.DataSaveFileName)) return;
    RememberFolder("SAVE_DIR", chosen);
    NoteSaved(image::WriteDataHex(app::state()), s.images.DataSaveFileName, s.images.DataFileName,
              s.images.DataLoadPartial);
}

}  // namespace ui
