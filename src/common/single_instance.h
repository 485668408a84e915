#pragma once

#include <QLockFile>
#include <memory>

namespace common {

// Holds the per-user lock of the running copy; a null result means another copy runs. The lock
// of a copy that crashed is taken over.
std::unique_ptr<QLockFile> TakeInstanceLock();

}  // namespace common
