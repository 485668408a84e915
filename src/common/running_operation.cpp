#include "common/core.h"

namespace app {

bool RunExclusive(Core& core, const std::function<void()>& work) {
    RunningOperation& operation = core.operation;
    if (operation.OperationRunning) return false;
    operation.OperationRunning = true;
    struct Release {
        RunningOperation& operation;
        ~Release() { operation.OperationRunning = false; }
    } release{operation};
    work();
    return true;
}

}  // namespace app
