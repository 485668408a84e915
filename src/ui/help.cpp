#include "ui/help.h"

#include <QFileInfo>

#include "app/screen.h"
#include "app/state.h"
#include "app/version.h"
#include "link/support_url.h"

namespace ui {

namespace {

// The description and comment texts of the program's version information.
const QString kDescription = QStringLiteral("ZT-KOR415 AVRライター制御ソフトウェア");
const QString kComment = QStringLiteral(
    "本ソフトウェアの使用により生じたいかなる損害についても、作者は責任を負いません。");

Screen& screen() { return *app::state().screen; }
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
    const QString manual = app::state().ProgramFolder + kHelpFileName;
    if (QFileInfo::exists(manual)) screen().openExternal(manual);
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
    if (link::IsWebAddress(address)) screen().openExternal(address);
}

void cmdOK_Click() { screen().unload(kAboutWindow); }

}  // namespace ui
