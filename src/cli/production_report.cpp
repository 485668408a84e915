#include "cli/production_report.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/production_crc.h"

namespace cli {

namespace {

QJsonValue CrcOrNull(const std::optional<std::uint32_t>& crc) {
    return crc ? QJsonValue(Crc32Text(*crc)) : QJsonValue();
}

QJsonObject CountsObject(const ProductionCounts& counts) {
    return {{"good", counts.good}, {"failed", counts.failed}, {"total", counts.total()}};
}

QString CountsText(const ProductionCounts& counts) {
    return QStringLiteral("good %1 / failed %2 / total %3")
        .arg(counts.good)
        .arg(counts.failed)
        .arg(counts.total());
}

QByteArray Line(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace

QString ChipLineText(const ChipResult& chip, const ProductionCounts& counts) {
    const ProductionRecord& r = chip.record;
    QStringList parts{QStringLiteral("chip %1: %2").arg(chip.number).arg(r.status)};
    if (!r.stoppedAt.isEmpty()) parts.last() += QStringLiteral(" at ") + r.stoppedAt;
    if (r.serial) parts << QStringLiteral("serial %1").arg(*r.serial);
    if (!r.signature.isEmpty())
        parts << (r.chip.isEmpty() ? r.signature : r.signature + u' ' + r.chip);
    parts << QStringLiteral("%1 s").arg(r.seconds, 0, 'f', 1) << CountsText(counts);
    return parts.join(QStringLiteral("  "));
}

QByteArray ChipLineJson(const ChipResult& chip, const ProductionCounts& counts) {
    const ProductionRecord& r = chip.record;
    QJsonObject object = ReportObject(chip.report);
    object.insert(
        "chip",
        QJsonObject{
            {"number", chip.number},
            {"serial", r.serial ? QJsonValue(static_cast<qint64>(*r.serial)) : QJsonValue()},
            {"flashCrc32", CrcOrNull(r.flashCrc32)},
            {"eepromCrc32", CrcOrNull(r.eepromCrc32)},
            {"stoppedAt", r.stoppedAt.isEmpty() ? QJsonValue() : QJsonValue(r.stoppedAt)}});
    object.insert("counts", CountsObject(counts));
    return Line(object);
}

QString SummaryText(const ProductionCounts& counts) {
    return QStringLiteral("production: %1 good, %2 failed, %3 total")
        .arg(counts.good)
        .arg(counts.failed)
        .arg(counts.total());
}

QByteArray SummaryJson(const Report& run, const ProductionCounts& counts) {
    QJsonObject object = ReportObject(run);
    object.insert("chip", QJsonValue());
    object.insert("counts", CountsObject(counts));
    return Line(object);
}

}  // namespace cli
