#pragma once

#include <QString>

#include "actions/core.h"

namespace actions {

// The setting that is 1 once the first run has asked for the board's port.
inline const QString kFirstRunKey = QStringLiteral("Index_Com_Flag");

// Brings the program from launch to the idle main window. The caller has taken the single-
// instance lock and set up the seams.
void Main(actions::Core& core);

}  // namespace actions
