#pragma once

class WindowRegistry;

namespace actions {
struct Core;
}

// Makes every window of the program known to the registry by its name; the windows work on
// `core`, which outlives them.
void RegisterWindows(WindowRegistry& windows, actions::Core& core);
