#include "support/simulated_port.h"

namespace {

// How far past a deadline a wait without a reply leaves the clock, so that "more than T
// seconds" holds after it.
constexpr double kPastDeadline = 0.001;

}  // namespace

SimulatedPort::SimulatedPort(boardsim::Board& board, TestClock& clock)
    : board_(board), clock_(clock) {}

bool SimulatedPort::open() {
    if (open_) return true;
    if (!openFailure_.isEmpty()) {
        error_ = openFailure_;
        return false;
    }
    // Bytes the board sent while nobody listened are lost, as on a real line.
    board_.takeOutput(clock_.now());
    received_.clear();
    error_.clear();
    broken_ = false;
    open_ = true;
    return true;
}

void SimulatedPort::close() {
    open_ = false;
    broken_ = false;
    received_.clear();
}

void SimulatedPort::breakLine() {
    if (!open_) return;
    broken_ = true;
    error_ = QStringLiteral("The device went away");
}

void SimulatedPort::deliver() {
    if (open_ && !broken_) received_ += board_.takeOutput(clock_.now());
}

int SimulatedPort::bytesWaiting() {
    deliver();
    return static_cast<int>(received_.size());
}

void SimulatedPort::discardInput() {
    deliver();
    received_.clear();
}

void SimulatedPort::write(const QByteArray& bytes) {
    if (!open_ || broken_) return;
    written_ += bytes;
    board_.feed(bytes, clock_.now());
}

QByteArray SimulatedPort::readAll() {
    deliver();
    QByteArray out;
    out.swap(received_);
    return out;
}

void SimulatedPort::waitForData(double deadline) {
    clock_.yieldOnce();
    if (broken_) return;
    const std::optional<double> due = open_ ? board_.nextOutputTime() : std::nullopt;
    if (due && *due <= deadline) {
        clock_.advanceTo(*due);
        deliver();
        return;
    }
    clock_.advanceTo(deadline + kPastDeadline);
}
