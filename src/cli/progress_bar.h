#pragma once

#include <cstdio>

namespace cli {

// The message dialog's progress bar as one line on a terminal, redrawn in place. It is drawn
// again only when the filled part changes, so a loop over thousands of words costs a few dozen
// writes.
class ProgressBar {
public:
    ProgressBar(std::FILE* stream, bool shown) : stream_(stream), shown_(shown) {}

    void draw(int minimum, int value, int maximum);
    // Wipes the bar's line so that a text can take it.
    void clear();

private:
    std::FILE* stream_;
    bool shown_;
    bool drawn_ = false;
    int lastPercent_ = -1;
};

}  // namespace cli
