#include "actions/run_as_operation.h"

#include "views/message_dialog.h"

namespace actions {

bool RunAsOperation(common::Core& core, const std::function<void()>& work) {
    // Withdrawn after the operation has been released, on a failure's way out too.
    struct Withdraw {
        common::Core& core;
        bool ran = false;
        ~Withdraw() {
            if (views::MessageDialog* dialog = core.services.views.message; ran && dialog)
                dialog->withdrawCancel();
        }
    } withdraw{core};
    return common::RunExclusive(core.operation, [&] {
        withdraw.ran = true;
        work();
    });
}

}  // namespace actions
