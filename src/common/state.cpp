#include "common/state.h"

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
    struct Release {
        ~Release() { state().OperationRunning = false; }
    } release;
    work();
    return true;
}

}  // namespace app
