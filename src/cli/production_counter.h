#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace cli {

// The next serial number of a production run, kept in a file so that a run can stop and go on
// later and several runs (one per board) share one sequence. The file holds the number in
// decimal and a line end; it is read and replaced only under the lock file beside it
// ("FILE.lock"), so a number is never claimed twice. Every object takes the lock for itself.
class ProductionCounter {
public:
    explicit ProductionCounter(const QString& file);

    // Whether the counter can be used, before any chip is touched: the lock can be taken, and the
    // file is absent or holds one number no larger than `maximum` and can be replaced (it is
    // written back unchanged). Empty when it can; otherwise why not.
    QString check(std::uint64_t maximum = UINT64_MAX) const;

    // Claims the next number: the file's, or `first` when there is no file yet, and leaves that
    // number plus `step` in the file. Nothing, and the file as it was, with `error` set when the
    // lock cannot be taken, the file is corrupt or cannot be written, or the next number is larger
    // than `maximum` (the serial numbers have run out).
    std::optional<std::uint64_t> claim(std::uint64_t first, std::uint64_t step,
                                       std::uint64_t maximum, QString& error) const;

    const QString& file() const { return file_; }

private:
    QString file_;
};

}  // namespace cli
