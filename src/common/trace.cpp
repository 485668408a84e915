#include "common/trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringConverter>

#include "common/text_file.h"

namespace app {

QString CommFailurePrefix() { return QCoreApplication::translate("common", "ｺﾐﾆｭｹｰｼｮﾝ失敗 : "); }

QString TraceFilePath(const Core& core) {
    const Services& services = core.services;
    return services.TraceFile.isEmpty() ? services.ProgramFolder + kTraceFileName
                                        : services.TraceFile;
}

void AppendTrace(Core& core, const QString& text) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    AppendSystemText(TraceFilePath(core), text + u'\t' + stamp + kCrLf);
}

void TraceLine(Core& core, views::Panel panel, const QString& text) {
    ShowInPanel(core, panel, text);
    AppendTrace(core, text);
}

void ShowInPanel(Core& core, views::Panel panel, const QString& text) {
    if (panel == views::Panel::Message) core.report.MessagePanelEmpty = text.isEmpty();
    if (core.services.views.status) core.services.views.status->setPanel(panel, text);
}

void TraceStartMarker(Core& core) { AppendTrace(core, QStringLiteral("\r\n>>>>> START <<<<<")); }

void DeleteTraceLog(Core& core) { QFile::remove(TraceFilePath(core)); }

}  // namespace app
