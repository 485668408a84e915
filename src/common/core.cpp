#include "common/core.h"

namespace common {

bool RunExclusive(RunningOperation& operation, const std::function<void()>& work) {
    if (operation.OperationRunning) return false;
    operation.OperationRunning = true;
    // A request lasts as long as its operation.
    struct Release {
        RunningOperation& operation;
        ~Release() {
            operation.OperationRunning = false;
            operation.CancelRequested = false;
        }
    } release{operation};
    work();
    return true;
}

}  // namespace common
