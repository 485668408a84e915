#include "common/trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>

#include "common/file_check.h"
#include "common/text_file.h"

namespace common {

namespace {
// Enough of a log's start to hold its first stamped line.
constexpr qint64 kTraceProbeBytes = 4096;
}  // namespace

QString CommFailurePrefix() { return QCoreApplication::translate("common", "ｺﾐﾆｭｹｰｼｮﾝ失敗 : "); }

QString TraceFilePath(const Core& core) {
    const Services& services = core.services;
    return services.TraceFile.isEmpty() ? services.ProgramFolder + kTraceFileName
                                        : services.TraceFile;
}

void AppendTrace(Core& core, const QString& text) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    const QString line = text + u'\t' + stamp;
    if (core.services.traceEcho) core.services.traceEcho(line);
    const WriteResult written = AppendSystemText(TraceFilePath(core), line + kCrLf);
    if (written || !core.report.TraceWriteError.isEmpty()) return;
    core.report.TraceWriteError = written.error;
    ShowInPanel(core, views::Panel::Message, CannotWriteText(TraceFilePath(core), written.error));
}

QString CannotWriteText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("common", "%1 を書き込めませんでした : %2").arg(path, reason);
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

bool IsTraceLog(const QString& path) {
    QFile file(path);
    if (IsSpecialFile(path) || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(kTraceProbeBytes);
    static const QRegularExpression stamp(
        QStringLiteral("\t\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}:\\d{2}\r\n"));
    return head.isEmpty() || stamp.match(QString::fromLatin1(head)).hasMatch();
}

void DeleteTraceLog(const Core& core) {
    const QString path = TraceFilePath(core);
    if (!IsSpecialFile(path)) QFile::remove(path);
}

}  // namespace common
