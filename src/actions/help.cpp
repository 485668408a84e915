#include "actions/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/version.h"
#include "link/support_url.h"
#include "views/about_box.h"
#include "views/prompts.h"

using namespace mireth;

namespace actions {

namespace {

// The description and comment texts of the program's version information.
QString descriptionText() {
    return QCoreApplication::translate("actions", "ZT-KOR415 AVRライター制御ソフトウェア");
}
QString commentText() {
    return QCoreApplication::translate(
        "actions",
        "本ソフトウェアの使用により生じたいかなる損害についても、作者は責任を負いません。");
}

using views::AboutLabel;

views::AboutBox& about(Core& core) { return *core.services.views.about; }

// The manual in the language of the run: its file name is a translated text (the English edition
// is readme_mireth6_en.pdf); the Japanese one stands in where the other is missing.
QStringList ManualNames() {
    QStringList names{QCoreApplication::translate("actions", "readme_mireth6.pdf")};
    if (names.first() != kHelpFileName) names << kHelpFileName;
    return names;
}

// The manual lies in the program folder; an installed copy, whose program folder is the per-user
// data folder, finds it beside the executable or among the installed documents.
QString FindManual(Core& core) {
    QStringList folders{core.services.ProgramFolder};
    if (QCoreApplication::instance()) {
        const QString executable = QCoreApplication::applicationDirPath();
        folders << executable << executable + QStringLiteral("/../share/doc/mireth");
    }
    for (const QString& name : ManualNames())
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo::exists(path)) return QDir::cleanPath(path);
        }
    return {};
}

}  // namespace

void frmAbout_Load(Core& core) {
    views::AboutBox& box = about(core);
    box.setLabel(AboutLabel::Version, common::VersionText());
    box.setLabel(AboutLabel::Title, common::kProgramTitle);
    box.setLabel(AboutLabel::Description, descriptionText());
    box.setLabel(AboutLabel::Disclaimer, commentText());
}

void SetAboutInfo(Core& core) {
    about(core).open();
    frmAbout_Load(core);
}

void ShowSupportLine(Core& core) {
    about(core).setLabel(
        AboutLabel::Disclaimer,
        QCoreApplication::translate("actions", "ｻﾎﾟｰﾄﾍﾟｰｼﾞ : ") + link::SupportUrl(core));
}

void mnuHelpSub_Click(Core& core) {
    // A missing manual is not reported: the command then simply does nothing.
    const QString manual = FindManual(core);
    if (!manual.isEmpty()) core.services.views.prompts->openExternal(manual);
}

void mnuHelpAbout_Click(Core& core) {
    views::AboutBox& box = about(core);
    // The box made at start-up is shown as it is; a later opening loads it afresh.
    if (!box.isOpen()) SetAboutInfo(core);
    box.showModal();
    if (box.isOpen()) box.close();
}

void Command1_Click(Core& core) {
    const QString address = link::SupportUrl(core);
    if (link::IsWebAddress(address)) core.services.views.prompts->openExternal(address);
}

void cmdOK_Click(Core& core) { about(core).close(); }

}  // namespace actions
