#include "cli/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "cli/terminal.h"
#include "common/hex_byte.h"

namespace cli {

namespace {

const QJsonValue kNull(QJsonValue::Null);

// Texts keep their lines, each ended by LF as everywhere on the terminal.
QJsonValue TextOrNull(const QString& text) {
    return text.isEmpty() ? kNull : QJsonValue(TerminalLines(text));
}

template <typename T>
QJsonValue NumberOrNull(const std::optional<T>& value) {
    return value ? QJsonValue(static_cast<double>(*value)) : kNull;
}

QJsonArray DifferenceArray(const std::vector<views::VerifyRow>& list) {
    QJsonArray array;
    for (const views::VerifyRow& d : list)
        array.append(
            QJsonObject{{"address", d.address}, {"original", d.original}, {"chip", d.chip}});
    return array;
}

QString SignatureText(const common::SignatureFacts& s) {
    return common::HexByteText(s.maker) + u':' + common::HexByteText(s.size) + u':' +
           common::HexByteText(s.part);
}

QJsonValue SignatureJson(const std::optional<common::SignatureFacts>& s) {
    if (!s) return kNull;
    return QJsonObject{{"text", SignatureText(*s)},
                       {"bytes", QJsonArray{s->maker, s->size, s->part}},
                       {"device", TextOrNull(s->device)}};
}

QJsonValue FuseJson(const Report& r) {
    const common::LockFuseFacts& f = r.outcome.lockFuse;
    if (!HasLockFuseBytes(f)) return kNull;
    QJsonObject fields;
    for (const auto& [field, item] : r.fields) fields.insert(field, item);
    return QJsonObject{{"lock", NumberOrNull(f.lock)},
                       {"fuse", NumberOrNull(f.fuse)},
                       {"fuseHigh", NumberOrNull(f.fuseHigh)},
                       {"lockFuse", NumberOrNull(f.lockFuse)},
                       {"fields", fields}};
}

QJsonValue CalibrationJson(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return kNull;
    QJsonArray array;
    for (const std::uint8_t b : bytes) array.append(b);
    return array;
}

struct CalibratedFrequencies {
    const char* device;
    std::array<const char*, 4> frequencies;  // of the calibration bytes, in the order read
};

// The internal RC oscillator frequency each calibration byte is made for, as the data sheets
// give them.
constexpr CalibratedFrequencies kCalibratedFrequencies[] = {
    {"ATtiny12L", {"1.2 MHz"}},
    {"ATtiny15L", {"1.6 MHz"}},
    {"ATtiny26L", {"1 MHz", "2 MHz", "4 MHz", "8 MHz"}},
};

const char* FrequencyOf(const QString& device, std::size_t byte) {
    for (const CalibratedFrequencies& row : kCalibratedFrequencies)
        if (device == QLatin1String(row.device) && byte < row.frequencies.size())
            return row.frequencies[byte];
    return nullptr;
}

// "1 MHz 0x9A, 2 MHz 0x9B, ...": each byte after the frequency it is for.
QString CalibrationText(const QString& device, const std::vector<std::uint8_t>& bytes) {
    QStringList values;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* frequency = FrequencyOf(device, i);
        values << (frequency ? QString::fromLatin1(frequency) + u' ' : QString()) +
                      QStringLiteral("0x") + common::HexByteText(bytes[i]);
    }
    return values.join(QStringLiteral(", "));
}

QStringList DataLines(const Report& r) {
    QStringList lines;
    const common::Outcome& o = r.outcome;
    if (!r.firmwareId.isEmpty()) lines << QStringLiteral("programmer: ") + r.firmwareId;
    if (o.signature)
        lines << QStringLiteral("signature: ") + SignatureText(*o.signature) +
                     (o.signature->device.isEmpty() ? QString() : u' ' + o.signature->device);
    for (const auto& [field, item] : r.fields) lines << field + QStringLiteral(": ") + item;
    if (!r.fuseOptions.isEmpty()) lines << QStringLiteral("bytes: ") + r.fuseOptions;
    if (!o.lockFuse.calibration.empty())
        lines << QStringLiteral("calibration: ") +
                     CalibrationText(r.device, o.lockFuse.calibration);
    if (r.differences) lines << r.differences->lines;
    for (const QString& file : r.files) lines << QStringLiteral("saved: ") + file;
    return lines;
}

}  // namespace

bool HasLockFuseBytes(const common::LockFuseFacts& f) {
    return f.lock || f.fuse || f.fuseHigh || f.lockFuse;
}

QString StatusOf(const Report& r) {
    return r.usageError ? QStringLiteral("usage-error")
                        : QString::fromLatin1(common::StatusToken(r.outcome.kind));
}

QJsonObject ReportObject(const Report& r) {
    const common::Outcome& o = r.outcome;
    return QJsonObject{
        {"command", r.command ? QJsonValue(CommandName(*r.command)) : kNull},
        {"status", StatusOf(r)},
        {"exitCode", static_cast<int>(r.exitCode)},
        {"message", TextOrNull(o.message)},
        {"error", TextOrNull(r.error)},
        {"warnings", QJsonArray::fromStringList(r.warnings)},
        {"device", TextOrNull(r.device)},
        {"port", TextOrNull(r.port)},
        {"portDevice", TextOrNull(r.portDevice)},
        {"comPort", r.comPort > 0 ? QJsonValue(r.comPort) : kNull},
        {"firmwareVersion", r.firmwareVersion > 0 ? QJsonValue(r.firmwareVersion) : kNull},
        {"firmwareId", TextOrNull(r.firmwareId)},
        {"signature", SignatureJson(o.signature)},
        {"phase", o.phase == common::Phase::None ? kNull : QJsonValue(common::PhaseToken(o.phase))},
        {"address", NumberOrNull(o.address)},
        {"failedCommand", TextOrNull(common::FailedCommandLabel(o.failure))},
        {"file", TextOrNull(o.file)},
        {"line", o.line > 0 ? QJsonValue(o.line) : kNull},
        {"reason", TextOrNull(o.reason)},
        {"differences",
         r.differences ? QJsonValue(QJsonObject{{"flash", DifferenceArray(r.differences->flash)},
                                                {"eeprom", DifferenceArray(r.differences->eeprom)}})
                       : kNull},
        {"fuses", FuseJson(r)},
        {"calibration", CalibrationJson(o.lockFuse.calibration)},
        {"files", QJsonArray::fromStringList(r.files)},
        {"elapsedSeconds", r.elapsedSeconds},
        {"traceFile", TextOrNull(r.traceFile)}};
}

QByteArray ReportJson(const Report& r) {
    return QJsonDocument(ReportObject(r)).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray UsageErrorJson(const QString& why) {
    Report report;
    report.usageError = true;
    report.exitCode = ExitCode::Usage;
    report.error = why;
    return ReportJson(report);
}

void PrintReport(const Report& r, Terminal& terminal) {
    if (terminal.jsonMode()) {
        terminal.json(ReportJson(r));
        return;
    }
    for (const QString& line : DataLines(r)) terminal.result(line);
    for (const QString& warning : r.warnings) terminal.warning(warning);
    // A verify that found differences has a verdict, not a failure of the run.
    const bool verdictIsResult =
        r.exitCode == ExitCode::Success || r.outcome.kind == common::OutcomeKind::VerifyDifferences;
    if (verdictIsResult) {
        if (!r.outcome.message.isEmpty()) terminal.result(TerminalLines(r.outcome.message));
        return;
    }
    terminal.failure(r.error);
    // A refusal happened before the board heard anything: the trace log has nothing to add.
    if (r.exitCode != ExitCode::Usage && !r.traceFile.isEmpty())
        terminal.note(QStringLiteral("trace log: ") + r.traceFile);
}

}  // namespace cli
