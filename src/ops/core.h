#pragma once

#include "devices/core.h"
#include "ops/verify_findings.h"

namespace ops {

// The core as far as the operations see it.
struct Core : devices::Core {
    VerifyFindings verifyReport;
};

}  // namespace ops
