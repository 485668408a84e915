#pragma once

#include <cmath>
#include <limits>

namespace common {

// The first clock value at which "more than `limit` seconds since `start`" holds: a wait that
// sleeps until it wakes no earlier than the time-out check `now - start > limit` first passes.
inline double FirstMomentPast(double start, double limit) {
    double moment = start + limit;
    while (!(moment - start > limit))
        moment = std::nextafter(moment, std::numeric_limits<double>::infinity());
    return moment;
}

}  // namespace common
