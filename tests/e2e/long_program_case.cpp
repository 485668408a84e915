/*
 * Brings a test to the point where programming is under way and can be interrupted. The board's
 * transcript, not a fixed delay, decides when that point is reached.
 */
#include "long_program_case.h"

#include "program_texts.h"
#include "support/boardsim_process.h"
#include "support/device_indexes.h"

namespace e2e {

namespace {
constexpr int kWordsBeforeStop = 64;
}  // namespace

// A failed ASSERT leaves only this method, so a caller has to check HasFatalFailure() before going
// on.
void LongProgramCase::startProgramming() {
    const QString transcript = dir.filePath(QStringLiteral("transcript.txt"));
    startBoardWithChip(QStringLiteral("AT90S8515"),
                       {QStringLiteral("--baud"), QStringLiteral("57600"),
                        QStringLiteral("--transcript"), transcript});
    writeBoardSettings(kAt90s8515);
    startToIdle();
    ASSERT_TRUE(openPair(codeFile));
    mainWindowId = mainWindow();
    // Noted before the key press, so the run's first messages fall after it.
    from = traceLog().size();
    keys(QStringLiteral("alt+p"));
    ASSERT_TRUE(waitForTrace(kProgramming, 10, from)) << traceLog().toStdString();
    // Well into the flash, as the board's transcript shows.
    ASSERT_TRUE(waitUntil(
        [&] { return TranscriptLetters(transcript).count('C') >= kWordsBeforeStop; }, 10));
    screenshot(QStringLiteral("programming"));
}

}  // namespace e2e
