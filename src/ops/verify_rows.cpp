/*
 * Turns the text of a verify report back into rows and counts them per memory. VerifyRows splits
 * the text and hands each line to DifferenceOf, which recognises a difference by its opening words
 * and cuts out the hex fields with FieldAfter. The labels come from verify_report.h, so the writer
 * and this parser stay in step.
 */
#include "ops/verify_rows.h"

#include <QStringList>
#include <algorithm>

#include "image/hex_text.h"
#include "ops/verify_report.h"

namespace ops {

namespace {

constexpr int kAddressDigits = 4;

// The hex number that follows `label` in `line` up to `end` (or the line's end).
image::HexValue FieldAfter(const QString& line, const QString& label, const QString& end = {}) {
    const qsizetype from = line.indexOf(label);
    if (from < 0) return {0, false};
    const qsizetype start = from + label.size();
    // An empty `end` takes the rest of the line; an `end` that is given but absent makes the field
    // invalid.
    const qsizetype to = end.isEmpty() ? line.size() : line.indexOf(end, start);
    if (to < 0) return {0, false};
    return image::ParseHexField(line.mid(start, to - start));
}

// The memory, address and values a difference line names; false for any other line.
bool DifferenceOf(const QString& line, views::VerifyRow& row) {
    for (const auto& [start, memory] :
         {std::pair{&kFlashDifferenceStart, views::Memory::Program},
          std::pair{&kEepromDifferenceStart, views::Memory::Eeprom}}) {
        if (!line.startsWith(*start)) continue;
        const image::HexValue address =
            image::ParseHexField(line.mid(start->size(), kAddressDigits));
        const image::HexValue original = FieldAfter(line, kOriginalLabel, kChipLabel);
        const image::HexValue chip = FieldAfter(line, kChipLabel);
        // The row is filled only once all three numbers parse, so a damaged line yields no
        // half-filled row.
        if (!address.valid || !original.valid || !chip.valid) return false;
        row.memory = memory;
        row.address = address.value;
        row.original = original.value;
        row.chip = chip.value;
        return true;
    }
    return false;
}

}  // namespace

std::vector<views::VerifyRow> VerifyRows(const QString& report) {
    std::vector<views::VerifyRow> rows;
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        views::VerifyRow row;
        row.line = i;
        if (DifferenceOf(lines.at(i), row)) rows.push_back(row);
    }
    return rows;
}

QString VerifySummary(const std::vector<views::VerifyRow>& rows) {
    const auto count = [&rows](views::Memory memory) {
        return std::count_if(rows.begin(), rows.end(), [memory](const views::VerifyRow& row) {
            return row.memory == memory;
        });
    };
    return QStringLiteral("相違 FLASH : %1 word / EEPROM : %2 byte")
        .arg(count(views::Memory::Program))
        .arg(count(views::Memory::Eeprom));
}

}  // namespace ops
