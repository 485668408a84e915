#pragma once

#include <QByteArray>
#include <QString>

#include "cli/production_log.h"
#include "cli/report.h"

// What a production run prints: a line per chip with the running counts, and the summary.
namespace cli {

struct ProductionCounts {
    int good = 0;
    int failed = 0;
    int total() const { return good + failed; }
};

// One chip of the run as it is printed.
struct ChipResult {
    int number = 0;           // the chip's place in the run, from 1
    ProductionRecord record;  // as the production log has it
    Report report;            // the chip's outcome, as `program` would report that chip
};

// "chip 2: ok  serial 1001  1E:91:01 AT90S2313  3.2 s  good 2 / failed 0 / total 2".
QString ChipLineText(const ChipResult& chip, const ProductionCounts& counts);
// The chip's report object with "chip" (number, serial, CRCs, stop place) and "counts".
QByteArray ChipLineJson(const ChipResult& chip, const ProductionCounts& counts);
// "production: 3 good, 1 failed, 4 total".
QString SummaryText(const ProductionCounts& counts);
// The run's report object with "chip": null and "counts".
QByteArray SummaryJson(const Report& run, const ProductionCounts& counts);

}  // namespace cli
