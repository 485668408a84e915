#include "app/trace.h"

#include <QDateTime>
#include <QFile>
#include <QStringConverter>

#include "app/screen.h"
#include "app/state.h"
#include "app/text_file.h"

namespace app {

QString TraceFilePath() { return state().ProgramFolder + kTraceFileName; }

void AppendTrace(const QString& text) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    AppendSystemText(TraceFilePath(), text + u'\t' + stamp + QStringLiteral("\r\n"));
}

void TraceLine(int panel, const QString& text) {
    if (Screen* screen = state().screen) screen->setPanelText(panel, text);
    AppendTrace(text);
}

void TraceStartMarker() { AppendTrace(QStringLiteral("\r\n>>>>> START <<<<<")); }

void DeleteTraceLog() { QFile::remove(TraceFilePath()); }

}  // namespace app
