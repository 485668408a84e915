#include "boardsim/latency_probe.h"

#include <unistd.h>

#include <algorithm>

namespace boardsim {

void RecentMedian::add(double sample) {
    samples_[count_ % kSamples] = sample;
    ++count_;
    std::array<double, kSamples> sorted = samples_;
    const auto taken = static_cast<std::ptrdiff_t>(std::min(count_, kSamples));
    std::nth_element(sorted.begin(), sorted.begin() + taken / 2, sorted.begin() + taken);
    value_ = sorted[static_cast<std::size_t>(taken / 2)];
}

void LatencyProbe::send(double now) {
    const char byte = 0;
    inFlight_ = ::write(terminal_.otherEnd(), &byte, 1) == 1;
    sentAt_ = now;
}

void LatencyProbe::receive(double now) {
    char buffer[16];
    if (::read(terminal_.fd(), buffer, sizeof buffer) <= 0 || !inFlight_) return;
    inFlight_ = false;
    delivery_.add(now - sentAt_);
}

}  // namespace boardsim
