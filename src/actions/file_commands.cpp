#include "actions/file_commands.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "actions/elf_file.h"
#include "actions/file_dialog.h"
#include "actions/file_watch.h"
#include "common/file_check.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "common/version.h"
#include "image/dumps.h"
#include "image/elf_reader.h"
#include "image/file_exists.h"
#include "image/hex_reader.h"
#include "image/images.h"
#include "views/dump_views.h"
#include "views/prompts.h"

namespace actions {

namespace {

constexpr DialogSpec kOpenDialog = {
    .save = false,
    .title = QT_TRANSLATE_NOOP("actions", "コードファイル ＆ データファイルを開く"),
    .filter = "Hex File|*.hex;*.rom|ELF File|*.elf|All Files|*.*|",
    .settingsKey = "OPEN_DIR",
    .keepName = true,
    .fileName = ""};
constexpr DialogSpec kOpenCodeDialog = {
    .save = false,
    .title = QT_TRANSLATE_NOOP("actions", "コードファイル(*.hex)を開く"),
    .filter = "Hex File|*.hex;*.rom|ELF File|*.elf|All Files|*.*|",
    .settingsKey = "OPEN_DIR",
    .keepName = false,
    .fileName = ""};
constexpr DialogSpec kOpenDataDialog = {
    .save = false,
    .title = QT_TRANSLATE_NOOP("actions", "データファイル(*.eep)を開く"),
    .filter = "eep File|*.eep|All Files|*.*|",
    .settingsKey = "OPEN_DIR",
    .keepName = false,
    .fileName = ""};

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

}  // namespace actions
