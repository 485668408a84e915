#pragma once

namespace ops {

// Asked at every word and byte of the program, verify and read loops: true once the user has
// asked the operation to stop. The status then says the phase failed, so the loop ends as on a
// failure and the phase still sends "L", taking the chip out of programming mode.
bool CancelledAtWord();

}  // namespace ops
