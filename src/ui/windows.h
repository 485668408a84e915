#pragma once

class WindowRegistry;

namespace ui {
struct Core;
}

// Makes every window of the program known to the registry by its name; the windows work on
// `core`, which outlives them.
void RegisterWindows(WindowRegistry& windows, ui::Core& core);
