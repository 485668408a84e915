// What a production run prints per chip and at its end.
#include "cli/production_report.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using cli::ChipResult;
using cli::ProductionCounts;

// Fixes what a production run reports for each chip and at its end, both as text and as JSON. Chip
// supplies a result with a common signature, device and duration, and each test then sets only the
// fields it is about. The running counts are passed in beside the chip, with the total derived as
// good plus failed. Parsed checks the framing of a JSON line before its fields are examined.
ChipResult Chip(int number, const char* status) {
    ChipResult chip;
    chip.number = number;
    chip.record.signature = QStringLiteral("1E:91:01");
    chip.record.chip = QStringLiteral("AT90S2313");
    chip.record.status = QString::fromLatin1(status);
    // Printed with one decimal, 1.26 has to round up to 1.3; cutting it off would give 1.2.
    chip.record.seconds = 1.26;
    chip.report.command = cli::Command::Production;
    return chip;
}

// The single line end must be the last character, so that a reader taking the output line by line
// gets a whole object each time.
QJsonObject Parsed(const QByteArray& line) {
    EXPECT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1);
    return QJsonDocument::fromJson(line).object();
}

TEST(ProductionReport, AChipLineSaysHowItEndedItsNumberAndTheRunningCounts) {
    ChipResult good = Chip(3, "ok");
    good.record.serial = 1002;
    EXPECT_EQ(ChipLineText(good, ProductionCounts{.good = 2, .failed = 1}),
              QStringLiteral("chip 3: ok  serial 1002  1E:91:01 AT90S2313  1.3 s  good 2 / "
                             "failed 1 / total 3"));

    // A chip that stopped part way still shows the serial number it was given, and the place
    // follows the status after "at".
    ChipResult stopped = Chip(1, "stopped");
    stopped.record.serial = 7;
    stopped.record.stoppedAt = QStringLiteral("program-flash 0x0040");
    EXPECT_EQ(ChipLineText(stopped, ProductionCounts{.failed = 1}),
              QStringLiteral("chip 1: stopped at program-flash 0x0040  serial 7  1E:91:01 "
                             "AT90S2313  1.3 s  good 0 / failed 1 / total 1"));

    // A signature that names no device is shown as read.
    ChipResult unknown = Chip(2, "chip-mismatch");
    // With no serial number and no device name, both parts drop out along with their spacing, so
    // the signature comes straight after the status.
    unknown.record.signature = QStringLiteral("1E:55:05");
    unknown.record.chip.clear();
    EXPECT_TRUE(ChipLineText(unknown, ProductionCounts{.good = 1, .failed = 1})
                    .startsWith(QStringLiteral("chip 2: chip-mismatch  1E:55:05  1.3 s")));
}

TEST(ProductionReport, JsonChipLinesCarryTheChipAndTheSummaryCarriesNone) {
    ChipResult good = Chip(1, "ok");
    good.record.serial = 1000;
    good.record.flashCrc32 = 0x6B6970D6;
    const QJsonObject line = Parsed(ChipLineJson(good, ProductionCounts{.good = 1}));
    EXPECT_EQ(line[QStringLiteral("command")].toString(), QStringLiteral("production"));
    const QJsonObject chip = line[QStringLiteral("chip")].toObject();
    EXPECT_EQ(chip[QStringLiteral("number")].toInt(), 1);
    EXPECT_EQ(chip[QStringLiteral("serial")].toInteger(), 1000);
    EXPECT_EQ(chip[QStringLiteral("flashCrc32")].toString(), QStringLiteral("6B6970D6"));
    // An unset value must appear as an explicit null: for a key left out, isNull() would be false.
    // The same holds for the summary's chip below.
    EXPECT_TRUE(chip[QStringLiteral("eepromCrc32")].isNull());
    EXPECT_TRUE(chip[QStringLiteral("stoppedAt")].isNull());
    EXPECT_EQ(line[QStringLiteral("counts")][QStringLiteral("total")].toInt(), 1);

    cli::Report run;
    run.command = cli::Command::Production;
    const QJsonObject summary = Parsed(SummaryJson(run, ProductionCounts{.good = 4, .failed = 2}));
    EXPECT_TRUE(summary[QStringLiteral("chip")].isNull());
    EXPECT_EQ(summary[QStringLiteral("counts")][QStringLiteral("failed")].toInt(), 2);
    // The total is not passed in: 4 good and 2 failed must give 6.
    EXPECT_EQ(summary[QStringLiteral("counts")][QStringLiteral("total")].toInt(), 6);
    EXPECT_EQ(cli::SummaryText(ProductionCounts{.good = 4, .failed = 2}),
              QStringLiteral("production: 4 good, 2 failed, 6 total"));
}

}  // namespace
