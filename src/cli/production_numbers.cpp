#include "cli/production_numbers.h"

namespace cli {

SerialNumbers::SerialNumbers(const SerialField& field, const QString& counterFile)
    : field_(field), next_(field.start) {
    if (!counterFile.isEmpty()) counter_.emplace(counterFile);
}

std::optional<std::uint64_t> SerialNumbers::claim(QString& error) {
    if (counter_) return counter_->claim(field_.start, field_.step, field_.maximum(), error);
    if (next_ > field_.maximum()) {
        error = QStringLiteral("--serial: the serial numbers have run out (the largest is %1)")
                    .arg(field_.maximum());
        return std::nullopt;
    }
    const std::uint64_t number = next_;
    next_ += field_.step;
    return number;
}

}  // namespace cli
