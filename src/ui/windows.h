#pragma once

class QtScreen;

// Makes every window of the program known to the screen by its name.
void RegisterWindows(QtScreen& screen);
