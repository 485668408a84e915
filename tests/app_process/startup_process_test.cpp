#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "support/example_files.h"

namespace {
// The real program, copied into a folder of the test's own: that folder is its program folder.
class StartupProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(QStringLiteral("mireth"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIRETH_BINARY_DIR "/bin/mireth"), program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        QDir(dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        // A stored choice keeps the first-run port dialog from waiting for an answer.
        QFile ini(dir.filePath(QStringLiteral("config/MirethV6/MirethV6.ini")));
        QDir(dir.path()).mkpath(QStringLiteral("config/MirethV6"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\nIndex_Com_Flag=1\n");
    }
    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished(5000);
        }
    }

    QString trace() const { return dir.filePath(QStringLiteral("_debug_avr.txt")); }
    void writeTrace(const QByteArray& text) const {
        QFile f(trace());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray readTrace() const {
        QFile f(trace());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void start(QProcess& p, const QStringList& arguments = {}) const {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(program, arguments);
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    // The dump file `name` in the program folder once it starts with `start`, or what it held
    // when the wait ended.
    QByteArray awaitDump(const char* name, const QByteArray& start) const {
        QByteArray text;
        const QDeadlineTimer deadline(20000);
        do {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            if (text.startsWith(start)) break;
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return text;
    }

    QTemporaryDir dir;
    QString program;
    QProcessEnvironment env;
    QProcess first;
};

TEST_F(StartupProcess, StartDeletesAnOldLogAndASecondCopyEndsAtOnceLeavingItAlone) {
    writeTrace("left from an earlier run\r\n");
    start(first);
    const QDeadlineTimer deadline(20000);
    while (QFile::exists(trace()) && readTrace().startsWith("left") && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_FALSE(readTrace().startsWith("left")) << "the running copy did not reset its trace log";

    writeTrace("written by the running copy\r\n");
    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(readTrace(), QByteArray("written by the running copy\r\n"));
    EXPECT_EQ(first.state(), QProcess::Running);
}
TEST_F(StartupProcess, AFileOnTheCommandLineOpensWithItsDataFile) {
    // A relative name, as typed in a terminal, is taken from the working folder.
    for (const char* name : {"blink.hex", "blink.eep"})
        ASSERT_TRUE(QFile::copy(ExampleFile(QStringLiteral("at90s2313_") + QLatin1String(name)),
                                dir.filePath(QString::fromLatin1(name))));
    start(first, {QStringLiteral("blink.hex")});
    EXPECT_TRUE(awaitDump("avrhex.txt", "0000: C00A C00F").startsWith("0000: C00A C00F"));
    EXPECT_TRUE(awaitDump("avreep.txt", "0000: 4D 69 72 65").startsWith("0000: 4D 69 72 65"));
    EXPECT_EQ(first.state(), QProcess::Running);
}

// Help and the version need no display: the manual page is written from them at build time.
TEST_F(StartupProcess, HelpAndVersionAnswerWithoutADisplayAndABadLineIsRefused) {
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const struct {
        const char* argument;
        const char* output;
    } cases[] = {
        {"--help", "Usage: mireth [OPTION]... [FILE]\n"},
        {"--version", "mireth 6.5.5\n"},
    };
    for (const auto& c : cases) {
        QProcess p;
        start(p, {QString::fromLatin1(c.argument)});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.argument;
        EXPECT_EQ(p.exitCode(), 0) << c.argument;
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(c.output)) << c.argument;
    }
    QProcess refused;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start(refused, {QStringLiteral("--no-such-option")});
    ASSERT_TRUE(refused.waitForFinished(20000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_TRUE(refused.readAllStandardError().contains("no-such-option"));
}
}  // namespace
