#include "desktop_case.h"

namespace e2e {
namespace {

using SecondLaunch = DesktopCase;

TEST_F(SecondLaunch, ExitsAtOnceAndLeavesTheRunningCopyAlone) {
    writeSettings("[Settings]\r\nIndex_Com_Flag=1\r\n");
    const QString main = startToIdle();
    ASSERT_FALSE(main.isEmpty());

    const auto second = startSecondCopy();
    ASSERT_TRUE(second->waitForFinished(10000)) << "the second copy kept running";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(windows(kMainWindow).size(), 1);
    screenshot(QStringLiteral("first-copy"));
}

}  // namespace
}  // namespace e2e
