#include "common/state.h"

#include "views/message_dialog.h"

namespace app {

namespace {
std::unique_ptr<SharedState>& instance() {
    static std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    return s;
}
}  // namespace

SharedState& state() { return *instance(); }

void resetState() { instance() = std::make_unique<SharedState>(); }

bool RunExclusive(const std::function<void()>& work) {
    SharedState& s = state();
    if (s.OperationRunning) return false;
    s.OperationRunning = true;
    // A request lasts as long as its operation; the note an operation leaves open offers no 中止.
    struct Release {
        ~Release() {
            SharedState& ended = state();
            ended.OperationRunning = false;
            ended.CancelRequested = false;
            if (ended.views.message) ended.views.message->withdrawCancel();
        }
    } release;
    work();
    return true;
}

}  // namespace app
