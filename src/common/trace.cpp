#include "common/trace.h"

#include <QDateTime>
#include <QFile>
#include <QStringConverter>

#include "common/state.h"
#include "common/text_file.h"

namespace app {

QString TraceFilePath() { return state().services.ProgramFolder + kTraceFileName; }

void AppendTrace(const QString& text) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    AppendSystemText(TraceFilePath(), text + u'\t' + stamp + QStringLiteral("\r\n"));
}

void TraceLine(views::Panel panel, const QString& text) {
    ShowInPanel(panel, text);
    AppendTrace(text);
}

void ShowInPanel(views::Panel panel, const QString& text) {
    ui::Core& s = state();
    if (panel == views::Panel::Message) s.report.MessagePanelEmpty = text.isEmpty();
    if (s.services.views.status) s.services.views.status->setPanel(panel, text);
}

void TraceStartMarker() { AppendTrace(QStringLiteral("\r\n>>>>> START <<<<<")); }

void DeleteTraceLog() { QFile::remove(TraceFilePath()); }

}  // namespace app
