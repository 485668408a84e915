#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace cli {

// One chip of a production run, as its line in the production log tells it.
struct ProductionRecord {
    QDateTime time;                            // when the chip's run ended
    QString port;                              // the device the port opened
    double firmwareVersion = 0;                // the board's; 0: not read
    QString signature;                         // "1E:91:01"; empty while unread
    QString chip;                              // the device the signature names; empty: none
    std::optional<std::uint64_t> serial;       // the number the chip was given
    std::optional<std::uint32_t> flashCrc32;   // of the flash image written; none: not written
    std::optional<std::uint32_t> eepromCrc32;  // of the EEPROM image written
    QString status;                            // the outcome's status token
    QString stoppedAt;                         // where the run stopped; empty when it did not
    double seconds = 0;
};

// The record as one JSON object on one line, ending in LF. Keys: time (ISO 8601, UTC, with
// milliseconds), port, firmwareVersion, signature, chip, serial, flashCrc32, eepromCrc32 (eight
// upper-case hexadecimal digits), status, stoppedAt, seconds; what is not known is null.
QByteArray ProductionLogLine(const ProductionRecord& record);

// The production log: JSON Lines, appended by one or several runs. Each line goes out whole in
// one write under the lock file beside the log ("FILE.lock") and is flushed at once, so the file
// holds whole lines after a crash; a line the disk had no room for is taken back out.
class ProductionLog {
public:
    explicit ProductionLog(const QString& file);

    // Whether lines can be appended (the file is made when there is none); empty when they can,
    // otherwise why not. For the start of a run, before any chip is touched.
    QString check() const;
    // Appends the record's line; false with `error` when it could not be written whole.
    bool append(const ProductionRecord& record, QString& error) const;

    const QString& file() const { return file_; }

private:
    QString file_;
};

}  // namespace cli
