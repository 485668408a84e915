#include "common/state.h"

#include <memory>

namespace app {

namespace {
std::unique_ptr<ui::Core>& instance() {
    static std::unique_ptr<ui::Core> s = std::make_unique<ui::Core>();
    return s;
}
ui::Core* given = nullptr;
}  // namespace

ui::Core& state() { return given ? *given : *instance(); }

void UseState(ui::Core& core) { given = &core; }

void resetState() {
    given = nullptr;
    instance() = std::make_unique<ui::Core>();
}

}  // namespace app
