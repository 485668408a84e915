#include "common/state.h"

#include <memory>

namespace app {

namespace {
std::unique_ptr<ui::Core>& instance() {
    static std::unique_ptr<ui::Core> s = std::make_unique<ui::Core>();
    return s;
}
}  // namespace

ui::Core& state() { return *instance(); }

void resetState() { instance() = std::make_unique<ui::Core>(); }

}  // namespace app
