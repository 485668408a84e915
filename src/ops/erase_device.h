#pragma once

namespace ops {

// Erases the chip: "A", "P", "e", "L". Outcome in ErrorStatus; the images stay as they were.
void EraseDevice();

}  // namespace ops
