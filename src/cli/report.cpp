#include "cli/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/terminal.h"

namespace cli {

namespace {

// Texts keep their lines, each ended by LF as everywhere on the terminal.
QJsonValue TextOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(TerminalLines(text));
}

QJsonArray TextArray(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts) array.append(TerminalLines(text));
    return array;
}

QJsonArray DifferenceArray(const std::vector<views::VerifyRow>& list) {
    QJsonArray array;
    for (const views::VerifyRow& d : list)
        array.append(
            QJsonObject{{"address", d.address}, {"original", d.original}, {"chip", d.chip}});
    return array;
}

QStringList DataLines(const Report& r) {
    QStringList lines;
    if (!r.firmwareId.isEmpty()) lines << QStringLiteral("programmer: ") + r.firmwareId;
    if (!r.signature.isEmpty())
        lines << QStringLiteral("signature: ") + r.signature +
                     (r.chip.isEmpty() ? QString() : u' ' + r.chip);
    for (const auto& [field, item] : r.fields) lines << field + QStringLiteral(": ") + item;
    if (!r.calibration.isEmpty())
        lines << QStringLiteral("calibration: ") + r.calibration.trimmed();
    if (r.differences) lines << r.differences->lines;
    for (const QString& file : r.files) lines << QStringLiteral("saved: ") + file;
    return lines;
}

}  // namespace

QByteArray ReportJson(const Report& r) {
    QJsonObject o{
        {"command", CommandName(r.command)},
        {"device", TextOrNull(r.device)},
        {"port", TextOrNull(r.port)},
        {"comPort", r.comPort > 0 ? QJsonValue(r.comPort) : QJsonValue()},
        {"firmwareVersion", r.firmwareVersion > 0 ? QJsonValue(r.firmwareVersion) : QJsonValue()},
        {"firmwareId", TextOrNull(r.firmwareId)},
        {"signature", TextOrNull(r.signature)},
        {"chip", TextOrNull(r.chip)},
        {"verdict", TextOrNull(r.verdict)},
        {"error", TextOrNull(r.error)},
        {"messages", TextArray(r.messages)},
        {"elapsedSeconds", r.elapsedSeconds},
        {"exitCode", static_cast<int>(r.exitCode)},
        {"traceFile", TextOrNull(r.traceFile)}};
    if (r.differences)
        o.insert("differences", QJsonObject{{"flash", DifferenceArray(r.differences->flash)},
                                            {"eeprom", DifferenceArray(r.differences->eeprom)}});
    if (!r.fields.empty()) {
        QJsonObject fields;
        for (const auto& [field, item] : r.fields) fields.insert(field, item);
        o.insert("fuses", fields);
    }
    if (!r.calibration.isEmpty()) o.insert("calibration", r.calibration.trimmed());
    if (!r.files.isEmpty()) o.insert("files", QJsonArray::fromStringList(r.files));
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray UsageErrorJson(const QString& why) {
    const QJsonObject o{{"command", QJsonValue()},
                        {"error", TerminalLines(why)},
                        {"exitCode", static_cast<int>(ExitCode::Usage)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

void PrintReport(const Report& r, Terminal& terminal) {
    if (terminal.jsonMode()) {
        terminal.json(ReportJson(r));
        return;
    }
    for (const QString& line : DataLines(r)) terminal.result(line);
    // A verify that found differences has a verdict, not a failure of the run.
    const bool differs =
        r.differences && (!r.differences->flash.empty() || !r.differences->eeprom.empty());
    const bool verdictIsResult = r.exitCode == ExitCode::Success || differs;
    if (verdictIsResult) {
        if (!r.verdict.isEmpty()) terminal.result(r.verdict);
        return;
    }
    terminal.failure(r.error);
    // A refusal happened before the board heard anything: the trace log has nothing to add.
    if (r.exitCode != ExitCode::Usage && !r.traceFile.isEmpty())
        terminal.note(QStringLiteral("trace log: ") + r.traceFile);
}

}  // namespace cli
