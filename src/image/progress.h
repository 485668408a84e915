#pragma once

#include <QString>

namespace image {

// Drives the progress bar ProgBar of the message dialog: "ON" sets Min, Value and Max (Value 1 of
// 1 when max is 0) and shows the bar while value differs from max; any other mode hides it.
// Yields to the event loop once in every case, so the dialog repaints.
void ShowProgress(const QString& mode, double min, double value, double max);

}  // namespace image
