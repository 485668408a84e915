#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "cli/production_counter.h"
#include "cli/production_serial.h"

namespace cli {

// Where a production run takes each chip's serial number from: the counter file, which several
// runs share, or, without one, a count of the run's own from START.
class SerialNumbers {
public:
    // `counterFile` empty: the run counts for itself.
    SerialNumbers(const SerialField& field, const QString& counterFile);

    // The next number, claimed for good; nothing with `error` when none can be had (the counter
    // cannot be used, or the numbers the field holds have run out).
    std::optional<std::uint64_t> claim(QString& error);

private:
    SerialField field_;
    std::optional<ProductionCounter> counter_;
    std::uint64_t next_;
};

}  // namespace cli
