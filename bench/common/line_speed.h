#pragma once

// The board's line as the benchmarks model it: 57600 baud, ten bits a byte (start, 8 data, stop).

namespace bench {

inline constexpr int kBaud = 57600;
inline constexpr int kBitsPerByte = 10;

// Seconds `bytes` take on the line.
inline double WireSeconds(long long bytes) {
    return static_cast<double>(bytes * kBitsPerByte) / kBaud;
}

}  // namespace bench
