#include <QFile>
#include <QThread>

#include "desktop_case.h"
#include "program_texts.h"

namespace e2e {
namespace {

using CloseDuringProgram = DesktopCase;

TEST_F(CloseDuringProgram, TheProgramEndsCleanlyWithoutFinishing) {
    // At the real line speed the full AT90S8515 pair takes long enough to close in the middle.
    startBoardWithChip(QStringLiteral("AT90S8515"),
                       {QStringLiteral("--baud"), QStringLiteral("57600")});
    writeBoardSettings(kAT90S8515);
    startToIdle();
    ASSERT_TRUE(openPair(ExampleFile(QStringLiteral("at90s8515_wave.hex"))));
    const QString main = mainWindow();
    const qsizetype from = traceLog().size();
    keys(QStringLiteral("alt+p"));
    ASSERT_TRUE(waitForTrace(kProgramming, 10, from)) << traceLog().toStdString();
    QThread::msleep(500);
    screenshot(QStringLiteral("programming"));

    closeWindow(main);
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end after the close";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(traceLog().contains(kVerifyOk)) << "the close came too late to interrupt";
    // The unload removed its temporary files and stored the window places.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("avrhex.txt"))));
    EXPECT_FALSE(setting(QStringLiteral("Settings"), QStringLiteral("MainWidth")).isEmpty());
}

}  // namespace
}  // namespace e2e
