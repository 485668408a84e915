#include <QCoreApplication>

#include "actions/elf_file.h"
#include "actions/file_commands.h"
#include "actions/file_dialog.h"
#include "actions/file_watch.h"
#include "common/messages.h"
#include "common/trace.h"
#include "common/translated.h"
#include "image/file_exists.h"
#include "image/hex_writer.h"
#include "views/prompts.h"

namespace actions {

namespace {

constexpr DialogSpec kSaveAsDialog = {
    .save = true,
    .title = QT_TRANSLATE_NOOP("actions", "コードファイル ＆ データファイルの保存"),
    .filter = "Hex File|*.HEX|All Files|*.*|",
    .settingsKey = "SAVE_DIR",
    .keepName = true,
    .fileName = ""};
constexpr DialogSpec kSaveAsCodeDialog = {
    .save = true,
    .title = QT_TRANSLATE_NOOP("actions", "コードファイル(*.hex)の保存"),
    .filter = "Hex File|*.HEX|All Files|*.*|",
    .settingsKey = "SAVE_DIR",
    .keepName = false,
    .fileName = "*.hex"};
constexpr DialogSpec kSaveAsDataDialog = {
    .save = true,
    .title = QT_TRANSLATE_NOOP("actions", "データファイル(*.eep)の保存"),
    .filter = "Eep File|*.eep|All Files|*.*|",
    .settingsKey = "SAVE_DIR",
    .keepName = false,
    .fileName = "*.eep"};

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
