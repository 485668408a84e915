#include "common/core.h"

#include "views/message_dialog.h"

namespace common {

bool RunExclusive(Core& core, const std::function<void()>& work) {
    RunningOperation& operation = core.operation;
    if (operation.OperationRunning) return false;
    operation.OperationRunning = true;
    // A request lasts as long as its operation; the note an operation leaves open offers no 中止.
    struct Release {
        Core& core;
        ~Release() {
            core.operation.OperationRunning = false;
            core.operation.CancelRequested = false;
            if (views::MessageDialog* dialog = core.services.views.message)
                dialog->withdrawCancel();
        }
    } release{core};
    work();
    return true;
}

}  // namespace common
