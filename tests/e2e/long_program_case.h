#pragma once

#include <QString>

#include "desktop_case.h"

namespace e2e {

// A case that interrupts ﾌﾟﾛｸﾞﾗﾑ partway: at the real line speed the full AT90S8515 pair takes
// long enough to stop in the middle.
class LongProgramCase : public DesktopCase {
protected:
    // Starts the board and the program, opens the pair and presses ﾌﾟﾛｸﾞﾗﾑ; returns once the
    // flash words are going out, having noted the main window and where the run's trace begins.
    void startProgramming();

    const QString codeFile = ExampleFile(QStringLiteral("at90s8515_wave.hex"));
    const QString dataFile = ExampleFile(QStringLiteral("at90s8515_wave.eep"));
    QString mainWindowId;
    qsizetype from = 0;
};

}  // namespace e2e
