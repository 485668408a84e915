#include "actions/elf_file.h"

#include <QDir>
#include <QFileInfo>

#include "actions/file_commands.h"
#include "actions/file_watch.h"
#include "common/messages.h"
#include "common/trace.h"
#include "devices/file_fuses.h"
#include "image/dumps.h"
#include "image/elf_reader.h"
#include "views/dump_views.h"

namespace actions {

namespace {

const QString kProgramCaption = QStringLiteral("Program : ");
const QString kEepromCaption = QStringLiteral("EEPROM : ");

}  // namespace

QString PairedDataFileName(const QString& codeFile) {
    return image::IsElfFile(codeFile) ? codeFile : DataFileNameFor(codeFile);
}

common::Outcome LoadElfFile(Core& core) {
    const QString& name = core.images.CodeFileName;
    const image::ElfReadResult read = image::ReadElfFile(name);
    if (!read.complete) {
        const QString text = image::ElfRefusalText(name, read.reason);
        common::ShowInPanel(core, views::Panel::Message, text);
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            text);
        return {.kind = common::OutcomeKind::FileRefused,
                .message = text,
                .file = name,
                .reason = read.reason};
    }
    const bool withEeprom = core.images.DataFileName == name;
    image::StoreElfImages(core.images, read.contents, withEeprom);
    core.images.CodeLoadPartial = false;
    core.services.views.dumps->setCaption(views::Memory::Program, kProgramCaption + name);
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    if (withEeprom) {
        core.images.DataLoadPartial = false;
        core.services.views.dumps->setCaption(views::Memory::Eeprom, kEepromCaption + name);
        image::WriteEepromDump(core);
        image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    }
    NoteLoaded(core, name);
    devices::OfferFileFuses(core, read.contents.fuses, read.contents.lock, name);
    return {};
}

bool DataFromCodeFile(const image::Images& images) {
    return images.DataFileName == images.CodeFileName && image::IsElfFile(images.CodeFileName);
}

bool NamesElfFile(const image::Images& images) {
    for (const QString& name : {images.CodeFileName, images.DataFileName})
        if (name.endsWith(QLatin1String(".elf"), Qt::CaseInsensitive) || image::IsElfFile(name))
            return true;
    return false;
}

QString HexFileNameFor(const QString& elfFile) {
    const QFileInfo info(elfFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".hex"));
}

}  // namespace actions
