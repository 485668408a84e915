#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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
    void start(QProcess& p) const {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(program, {});
        ASSERT_TRUE(p.waitForStarted(10000));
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
}  // namespace
