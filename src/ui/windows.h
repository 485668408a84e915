#pragma once

namespace actions {
struct Core;
}

namespace ui {

class WindowRegistry;

// Makes every window of the program known to the registry by its `WindowId`; the windows work on
// `core`, which outlives them.
void RegisterWindows(WindowRegistry& windows, actions::Core& core);

}  // namespace ui
