#pragma once

#include <functional>

#include "common/core.h"

namespace actions {

// Runs `work` as the one operation of its time, as common::RunExclusive does, and when it has
// run takes the message dialog's 中止 away: the note an operation leaves open offers none.
// Returns whether `work` ran.
bool RunAsOperation(common::Core& core, const std::function<void()>& work);

}  // namespace actions
