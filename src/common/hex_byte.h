#pragma once

#include <QString>
#include <cstdint>

namespace app {

// A byte as two upper-case hexadecimal digits: "0A" for 10.
QString HexByteText(std::uint8_t value);

}  // namespace app
