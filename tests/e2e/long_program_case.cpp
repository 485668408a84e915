#include "long_program_case.h"

#include <QThread>

#include "program_texts.h"
#include "support/device_indexes.h"

namespace e2e {

void LongProgramCase::startProgramming() {
    startBoardWithChip(QStringLiteral("AT90S8515"),
                       {QStringLiteral("--baud"), QStringLiteral("57600")});
    writeBoardSettings(kAt90s8515);
    startToIdle();
    ASSERT_TRUE(openPair(codeFile));
    mainWindowId = mainWindow();
    from = traceLog().size();
    keys(QStringLiteral("alt+p"));
    ASSERT_TRUE(waitForTrace(kProgramming, 10, from)) << traceLog().toStdString();
    QThread::msleep(500);
    screenshot(QStringLiteral("programming"));
}

}  // namespace e2e
