#pragma once

#include <QString>

#include "devices/core.h"

namespace ops {

// The core as far as the operations see it.
struct Core : devices::Core {
    // The verify report as written so far; it goes to disk when the report is closed.
    QString VerifyReportText;
};

}  // namespace ops
