#pragma once

class WindowRegistry;

// Makes every window of the program known to the registry by its name.
void RegisterWindows(WindowRegistry& windows);
