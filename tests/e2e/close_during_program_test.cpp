#include <QFile>

#include "long_program_case.h"
#include "program_texts.h"

namespace e2e {
namespace {

using CloseDuringProgram = LongProgramCase;

TEST_F(CloseDuringProgram, TheProgramEndsCleanlyWithoutFinishing) {
    ASSERT_NO_FATAL_FAILURE(startProgramming());
    closeWindow(mainWindowId);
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
