#include "desktop_case.h"
#include "silent_terminal.h"

namespace e2e {
namespace {

using NoBoard = DesktopCase;

const QString kNotFound =
    QStringLiteral("ライターを検出できませんでした。使用可能な通信ポートを設定してください。");

TEST_F(NoBoard, ProgramReportsTheMissingBoardAndTheWindowStaysUsable) {
    SilentTerminal port;
    ASSERT_TRUE(port.isOpen());
    boardPort = port.path();
    writeBoardSettings(7);
    startProgram();
    const QString main = waitForWindow(kMainWindow);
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
