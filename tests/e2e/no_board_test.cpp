#include "desktop_case.h"
#include "program_texts.h"
#include "silent_terminal.h"
#include "support/device_indexes.h"

namespace e2e {
namespace {

using NoBoard = DesktopCase;

TEST_F(NoBoard, ProgramReportsTheMissingBoardAndTheWindowStaysUsable) {
    SilentTerminal port;
    ASSERT_TRUE(port.isOpen());
    boardPort = port.path();
    writeBoardSettings(kAt90s2313);
    const QString main = startToIdle();
    ASSERT_FALSE(main.isEmpty());

    focus(main);
    keys(QStringLiteral("alt+p"));
    ASSERT_TRUE(waitForTrace(kNotFound, 10)) << traceLog().toStdString();
    screenshot(QStringLiteral("not-found"));

    // OK closes the message; the program answers the next command as promptly as the first.
    keys(QStringLiteral("Return"));
    const qsizetype before = traceLog().size();
    focus(main);
    keys(QStringLiteral("alt+p"));
    EXPECT_TRUE(waitForTrace(kNotFound, 10, before)) << "the second attempt found no answer";
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(windows(kMainWindow).size(), 1);
}

}  // namespace
}  // namespace e2e
