#pragma once

#include <QString>

#include "common/core.h"

namespace mireth::link {

// The COM numbers the program offers.
inline constexpr int kFirstPortNumber = 1;
inline constexpr int kLastPortNumber = 20;

bool IsPortNumber(int number);
// The device that COM `number` names: "COMn" on Windows; elsewhere the path stored under
// [Ports] COMn, default /dev/ttyS<n-1>.
QString PortDeviceName(const common::Core& core, int number);

}  // namespace mireth::link
