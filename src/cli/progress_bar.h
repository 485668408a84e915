#pragma once

#include <QString>
#include <cstdio>

namespace common {
class Clock;
}

namespace cli {

// The message dialog's progress bar on a terminal: the phase, the bar, the percentage and the
// phase's seconds on one line redrawn in place, as wide as the terminal. It is drawn again only
// when what it shows changes, so a loop over thousands of words costs a few dozen writes. A
// terminal that cannot redraw a line (TERM=dumb) gets a plain line at every tenth instead.
class ProgressBar {
public:
    enum class Style { Hidden, Redrawn, Lines };

    ProgressBar(std::FILE* stream, Style style, int columns)
        : stream_(stream), style_(style), columns_(columns) {}

    // The clock the seconds are counted by; without one the bar shows no seconds.
    void setClock(const common::Clock* clock) { clock_ = clock; }
    // The work the bar stands for from now on; its seconds start again.
    void setPhase(const QString& phase);
    void draw(int minimum, int value, int maximum);
    // Wipes the bar's line so that a text can take it.
    void clear();

private:
    QString line(int percent, int seconds) const;
    int seconds() const;

    std::FILE* stream_;
    Style style_;
    int columns_;
    const common::Clock* clock_ = nullptr;
    QString phase_;
    double phaseStart_ = 0;
    bool drawn_ = false;
    int lastPercent_ = -1;
    int lastSeconds_ = -1;
};

}  // namespace cli
