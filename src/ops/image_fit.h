#pragma once

#include <QString>

#include "common/outcome.h"
#include "image/core.h"

namespace ops {

// Whether the images fit the selected device. Data (any byte other than 0xFF) beyond its flash
// words or EEPROM bytes would never reach the chip, and a verify would still pass; then this
// shows which memory, its highest used address and the device's size, followed by `stopped`, as
// a result with OK in the dialog, status panel 1 and the trace log, and returns ImageTooBig with
// the highest used address beyond it (flash first).
common::Outcome ImagesFitDevice(image::Core& core, const QString& stopped);

}  // namespace ops
