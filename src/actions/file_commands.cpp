#include "actions/file_commands.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "actions/elf_file.h"
#include "actions/file_watch.h"
#include "common/file_check.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "common/translated.h"
#include "common/version.h"
#include "image/dumps.h"
#include "image/elf_reader.h"
#include "image/file_exists.h"
#include "image/hex_reader.h"
#include "image/hex_writer.h"
#include "image/images.h"
#include "views/dump_views.h"
#include "views/prompts.h"

namespace actions {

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

constexpr DialogSpec kOpenDialog = {
    false,
    QT_TRANSLATE_NOOP("actions", "コードファイル ＆ データファイルを開く"),
    "Hex File|*.hex;*.rom|ELF File|*.elf|All Files|*.*|",
    "OPEN_DIR",
    true,
    ""};
constexpr DialogSpec kOpenCodeDialog = {false,
                                        QT_TRANSLATE_NOOP("actions", "コードファイル(*.hex)を開く"),
                                        "Hex File|*.hex;*.rom|ELF File|*.elf|All Files|*.*|",
                                        "OPEN_DIR",
                                        false,
                                        ""};
constexpr DialogSpec kOpenDataDialog = {false,
                                        QT_TRANSLATE_NOOP("actions", "データファイル(*.eep)を開く"),
                                        "eep File|*.eep|All Files|*.*|",
                                        "OPEN_DIR",
                                        false,
                                        ""};
constexpr DialogSpec kSaveAsDialog = {
    true,
    QT_TRANSLATE_NOOP("actions", "コードファイル ＆ データファイルの保存"),
    "Hex File|*.HEX|All Files|*.*|",
    "SAVE_DIR",
    true,
    ""};
constexpr DialogSpec kSaveAsCodeDialog = {
    true,
    QT_TRANSLATE_NOOP("actions", "コードファイル(*.hex)の保存"),
    "Hex File|*.HEX|All Files|*.*|",
    "SAVE_DIR",
    false,
    "*.hex"};
constexpr DialogSpec kSaveAsDataDialog = {
    true,
    QT_TRANSLATE_NOOP("actions", "データファイル(*.eep)の保存"),
    "Eep File|*.eep|All Files|*.*|",
    "SAVE_DIR",
    false,
    "*.eep"};

const QString kProgramCaption = QStringLiteral("Program : ");
const QString kProgramNotFound = QStringLiteral("Program : Not found HEX file");
const QString kEepromCaption = QStringLiteral("EEPROM : ");
const QString kEepromNotFound = QStringLiteral("EEPROM memory : Not found EEP file");

QString reloadNameText() {
    return QCoreApplication::translate("actions", "再ロードするファイル名 ： ");
}
QString reloadUnsetText() {
    return QCoreApplication::translate(
        "actions",
        "再ロードするファイルが未指定です。 "
        "一度、メニューバーのファイルからＨＥＸファイルを開くと自動的にファイル名が指定されます。");
}
QString openedText() {
    return QCoreApplication::translate("actions", "ファイルをオープンしました。");
}
QString notOpenResultText() {
    return QCoreApplication::translate("actions", "ファイルがオープンされていません．");
}
QString notOpenStatusText() {
    return QCoreApplication::translate("actions", "ファイルがオープンされていません");
}
QString savedText() { return QCoreApplication::translate("actions", "ファイルを保存しました．"); }
QString overwriteText() {
    return QCoreApplication::translate("actions", "ファイルが存在します。上書きしますか？");
}
QString partlyReadText() {
    return QCoreApplication::translate("actions",
                                       "開いたファイルが途中までしか読み込まれていないため、そのま"
                                       "ま上書きすると読み込めなかった部分が"
                                       "失われます。保存先を指定してください。");
}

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
    setup.title = QCoreApplication::translate("actions", spec.title);
    setup.filter = QtFilter(spec.filter);
    setup.folder = common::ReadSetting(core, common::kSettingsSection,
                                       QString::fromLatin1(spec.settingsKey), {});
    setup.fileName = core.FileDialogName;
    // The save commands ask about an existing file themselves.
    setup.confirmOverwrite = false;
    const QString chosen = core.services.views.prompts->chooseFile(setup);
    if (!chosen.isEmpty()) core.FileDialogName = chosen;
    return chosen;
}

void RememberFolder(Core& core, const char* key, const QString& path) {
    common::WriteSetting(core, common::kSettingsSection, QString::fromLatin1(key), FolderOf(path));
}

// Asks before replacing an existing file; true to go on.
bool MayOverwrite(Core& core, const QString& path) {
    if (!image::FileExists(path)) return true;
    return core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                                   views::MessageButtons::OkCancel,
                                                   common::Translated("image", image::kSaveTitle),
                                                   overwriteText()) != views::MessageAnswer::Cancel;
}

// A file the user has chosen to replace holds the image now, so saving over it loses nothing;
// nor is the save a change made outside.
void NoteSaved(Core& core, bool saved, const QString& target, const QString& loaded,
               bool& partial) {
    if (!saved || target != loaded) return;
    partial = false;
    NoteLoaded(core, target);
}

}  // namespace

QString CannotOpenText() {
    return QCoreApplication::translate("actions",
                                       "指定されたファイルを開くことができませんでした。");
}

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

bool IsDataFileName(const QString& name) {
    return name.right(4).toLower() == QLatin1String(".eep");
}

common::Outcome LoadCodeFile(Core& core) {
    if (image::IsElfFile(core.images.CodeFileName)) return LoadElfFile(core);
    core.services.views.dumps->setCaption(views::Memory::Program,
                                          kProgramCaption + core.images.CodeFileName);
    image::ClearFlashImage(core.images);
    common::Outcome read = image::ReadCodeHex(core);
    core.images.CodeLoadPartial = !read;
    if (read) NoteLoaded(core, core.images.CodeFileName);
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    return read;
}

common::Outcome ReadDataFile(Core& core) {
    image::ClearEepromImage(core.images);
    core.services.views.dumps->setCaption(views::Memory::Eeprom,
                                          kEepromCaption + core.images.DataFileName);
    common::Outcome read = image::ReadDataHex(core);
    core.images.DataLoadPartial = !read;
    if (read) NoteLoaded(core, core.images.DataFileName);
    return read;
}

common::Outcome LoadDataFile(Core& core) {
    if (image::FileExists(core.images.DataFileName)) return ReadDataFile(core);
    image::ClearEepromImage(core.images);
    core.images.DataLoadPartial = false;
    core.services.views.dumps->setCaption(views::Memory::Eeprom, kEepromNotFound);
    // A data file that a build makes later is noticed.
    NoteLoaded(core, core.images.DataFileName);
    return {};
}

namespace {

void NameChosenPair(image::Images& images, const QString& chosen) {
    images.CodeFileName = chosen;
    images.DataFileName = PairedDataFileName(chosen);
    // Neither new file is in the images until its read completes.
    images.CodeLoadPartial = true;
    images.DataLoadPartial = true;
}

// The data-file command's steps after its dialog.
void OpenNamedData(Core& core) {
    LoadDataFile(core);
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
}

}  // namespace

common::Outcome OpenNamedPair(Core& core) {
    const QString name = core.images.CodeFileName;
    if (!name.isEmpty() && !image::FileExists(name)) {
        // What the path is (missing, a folder, a FIFO...) goes under the usual text.
        const QString why = common::InputFileProblem(name);
        core.images.CodeFileName.clear();
        core.services.views.dumps->setCaption(views::Memory::Program, kProgramNotFound);
        image::ClearFlashImage(core.images);
        image::WriteFlashDump(core);
        image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
        const QString text =
            why.isEmpty() ? CannotOpenText() : CannotOpenText() + common::kCrLf + why;
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            text);
        return {
            .kind = common::OutcomeKind::FileRefused, .message = text, .file = name, .reason = why};
    }
    if (!IsCodeFileName(name) && !image::IsElfFile(name)) {
        const QString text = reloadNameText() + (name.isEmpty() ? QStringLiteral("?") : name) +
                             common::kCrLf + reloadUnsetText();
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            text);
        core.images.CodeFileName.clear();
        return {.kind = common::OutcomeKind::FileRefused, .message = text, .file = name};
    }
    // A read that stopped early has reported where; the command does not claim success.
    if (common::Outcome code = LoadCodeFile(core); !code) return code;
    RememberFolder(core, "OPEN_DIR", name);
    common::Outcome data = DataFromCodeFile(core.images) ? common::Outcome{} : LoadDataFile(core);
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    if (data) common::TraceLine(core, views::Panel::Message, openedText());
    return data;
}

void mnuFileOpen_Click(Core& core) {
    if (!core.images.ReloadRequested) {
        const QString chosen = AskFileName(core, kOpenDialog);
        if (!chosen.isEmpty()) NameChosenPair(core.images, chosen);
    }
    OpenNamedPair(core);
}

void OpenNamedFile(Core& core, const QString& name) {
    if (!IsDataFileName(name)) {
        NameChosenPair(core.images, name);
        OpenNamedPair(core);
        return;
    }
    // The data-file command says nothing of a file that is not there; a name the user gave
    // outside the dialog deserves the open error.
    if (!image::FileExists(name)) {
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            CannotOpenText() + common::kCrLf + common::InputFileProblem(name));
        return;
    }
    core.images.DataFileName = name;
    OpenNamedData(core);
}

void mnuFileOpenCode_Click(Core& core) {
    const QString chosen = AskFileName(core, kOpenCodeDialog);
    if (!chosen.isEmpty()) core.images.CodeFileName = chosen;
    if (!image::FileExists(core.images.CodeFileName)) return;
    if (IsCodeFileName(core.images.CodeFileName) || image::IsElfFile(core.images.CodeFileName)) {
        if (LoadCodeFile(core)) RememberFolder(core, "OPEN_DIR", core.images.CodeFileName);
        return;
    }
    core.images.CodeFileName.clear();
    core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                            views::MessageButtons::Ok, common::MainCaption(),
                                            CannotOpenText());
}

void mnuFileOpenData_Click(Core& core) {
    const QString chosen = AskFileName(core, kOpenDataDialog);
    if (!chosen.isEmpty()) core.images.DataFileName = DataFileNameFor(chosen);
    OpenNamedData(core);
}

void mnuFileSave_Click(Core& core) {
    if (core.images.CodeFileName.isEmpty()) {
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            notOpenResultText());
        common::TraceLine(core, views::Panel::Message, notOpenStatusText());
        return;
    }
    // Images from the compiler's ELF output are saved as an Intel HEX pair beside it, not over it.
    if (NamesElfFile(core.images)) {
        core.FileDialogName = HexFileNameFor(core.images.CodeFileName);
        mnuFileSaveAs_Click(core);
        return;
    }
    // Overwriting a file the images hold only part of would destroy the rest of it: the user
    // names the target instead, and is asked before an existing file is replaced.
    if (core.images.CodeLoadPartial || core.images.DataLoadPartial) {
        // The user asked to overwrite: say why a dialog comes up instead.
        core.services.views.prompts->messageBox(
            views::MessageIcon::Information, views::MessageButtons::Ok,
            common::Translated("image", image::kSaveTitle), partlyReadText());
        mnuFileSaveAs_Click(core);
        return;
    }
    core.images.CodeSaveFileName = core.images.CodeFileName;
    core.images.DataSaveFileName = core.images.DataFileName;
    const bool codeSaved = image::WriteCodeHex(core.images, *core.services.views.prompts);
    const bool dataSaved = image::WriteDataHex(core.images, *core.services.views.prompts);
    if (codeSaved) NoteLoaded(core, core.images.CodeFileName);
    if (dataSaved) NoteLoaded(core, core.images.DataFileName);
    // A failed save has shown its own message; the status must not say the files were saved.
    if (codeSaved && dataSaved) common::TraceLine(core, views::Panel::Message, savedText());
}

void mnuFileSaveAs_Click(Core& core) {
    const QString chosen = AskFileName(core, kSaveAsDialog);
    if (chosen.isEmpty()) return;
    core.images.CodeSaveFileName = chosen;
    core.images.DataSaveFileName = DataFileNameFor(chosen);
    if (!MayOverwrite(core, core.images.CodeSaveFileName)) return;
    RememberFolder(core, "SAVE_DIR", chosen);
    NoteSaved(core, image::WriteCodeHex(core.images, *core.services.views.prompts),
              core.images.CodeSaveFileName, core.images.CodeFileName, core.images.CodeLoadPartial);
    NoteSaved(core, image::WriteDataHex(core.images, *core.services.views.prompts),
              core.images.DataSaveFileName, core.images.DataFileName, core.images.DataLoadPartial);
}

void mnuFileSaveAsCode_Click(Core& core) {
    const QString chosen = AskFileName(core, kSaveAsCodeDialog);
    if (chosen.isEmpty()) return;
    core.images.CodeSaveFileName = chosen;
    if (!MayOverwrite(core, core.images.CodeSaveFileName)) return;
    RememberFolder(core, "SAVE_DIR", chosen);
    NoteSaved(core, image::WriteCodeHex(core.images, *core.services.views.prompts),
              core.images.CodeSaveFileName, core.images.CodeFileName, core.images.CodeLoadPartial);
}

void mnuFileSaveAsData_Click(Core& core) {
    const QString chosen = AskFileName(core, kSaveAsDataDialog);
    if (chosen.isEmpty()) return;
    core.images.DataSaveFileName = DataFileNameFor(chosen);
    if (!MayOverwrite(core, core.images.DataSaveFileName)) return;
    RememberFolder(core, "SAVE_DIR", chosen);
    NoteSaved(core, image::WriteDataHex(core.images, *core.services.views.prompts),
              core.images.DataSaveFileName, core.images.DataFileName, core.images.DataLoadPartial);
}

}  // namespace actions
