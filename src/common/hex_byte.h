#pragma once

#include <QString>
#include <cstdint>

namespace common {

// A byte as two upper-case hexadecimal digits: "0A" for 10.
QString HexByteText(std::uint8_t value);

}  // namespace common
