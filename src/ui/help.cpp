#include "ui/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/screen.h"
#include "app/state.h"
#include "app/version.h"
#include "link/support_url.h"
#include "views/prompts.h"

namespace ui {

namespace {

// The description and comment texts of the program's version information.
const QString kDescription = QStringLiteral("ZT-KOR415 AVRライター制御ソフトウェア");
const QString kComment = QStringLiteral(
    "本ソフトウェアの使用により生じたいかなる損害についても、作者は責任を負いません。");

Screen& screen() { return *app::state().screen; }

// The manual lies in the program folder; an installed copy, whose program folder is the per-user
// data folder, finds it beside the executable or among the installed documents.
QString FindManual() {
    QStringList folders{app::state().ProgramFolder};
    if (QCoreApplication::instance()) {
        const QString executable = QCoreApplication::applicationDirPath();
        folders << executable << executable + QStringLiteral("/../share/doc/mireth");
    }
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(kHelpFileName);
        if (QFileInfo::exists(path)) return QDir::cleanPath(path);
    }
    return {};
}
QString AboutControl(const char* name) { return kAboutWindow + u'.' + QLatin1String(name); }

}  // namespace

void frmAbout_Load() {
    Screen& s = screen();
    s.setText(AboutControl("lblVersion"), app::VersionText());
    s.setText(AboutControl("lblTitle"), app::kProgramTitle);
    s.setText(AboutControl("lblDescription"), kDescription);
    s.setText(AboutControl("lblDisclaimer"), kComment);
}

void SetAboutInfo() {
    screen().load(kAboutWindow);
    frmAbout_Load();
}

void ShowSupportLine() {
    screen().setText(AboutControl("lblDisclaimer"),
                     QStringLiteral("ｻﾎﾟｰﾄﾍﾟｰｼﾞ : ") + link::SupportUrl());
}

void mnuHelpSub_Click() {
    // A missing manual is not reported: the command then simply does nothing.
    const QString manual = FindManual();
    if (!manual.isEmpty()) app::state().views.prompts->openExternal(manual);
}

void mnuHelpAbout_Click() {
    Screen& s = screen();
    // The box made at start-up is shown as it is; a later opening loads it afresh.
    if (!s.isLoaded(kAboutWindow)) SetAboutInfo();
    s.showModal(kAboutWindow);
    if (s.isLoaded(kAboutWindow)) s.unload(kAboutWindow);
}

void Command1_Click() {
    const QString address = link::SupportUrl();
    if (link::IsWebAddress(address)) app::state().views.prompts->openExternal(address);
}

void cmdOK_Click() { screen().unload(kAboutWindow); }

}  // namespace ui
