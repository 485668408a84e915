// One program at a time on a device, whatever name each gives it.
#include "link/device_lock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace link = mireth::link;

class DeviceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(runtime.path()));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), byLink));
    }
    void TearDown() override { qputenv("TMPDIR", saved); }

    QTemporaryDir runtime;
    QByteArray saved;
    QString byLink = runtime.filePath(QStringLiteral("usb-FTDI_board-if00-port0"));
};

TEST_F(DeviceLockTest, EveryNameOfOneDeviceGivesOneLock) {
    EXPECT_EQ(link::DeviceLockName(byLink), link::DeviceLockName(QStringLiteral("/dev/null")));
    EXPECT_EQ(link::DeviceLockName(QStringLiteral("/dev/./null")),
              link::DeviceLockName(QStringLiteral("/dev/null")));
    EXPECT_NE(link::DeviceLockName(QStringLiteral("/dev/zero")),
              link::DeviceLockName(QStringLiteral("/dev/null")));
}

TEST_F(DeviceLockTest, AnotherProcessOnTheDeviceIsNamedAndItsEndFreesTheDevice) {
    int ready[2];
    int hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        link::DeviceLock lock;
        QString error;
        const char taken = lock.take(byLink, error) ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        char end = 0;
        (void)!::read(hold[0], &end, 1);  // until the parent lets go
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');

    link::DeviceLock lock;
    QString error;
    EXPECT_FALSE(lock.take(QStringLiteral("/dev/null"), error));
    EXPECT_EQ(error, QStringLiteral("in use by Mireth, process %1").arg(child));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(lock.take(QStringLiteral("/dev/null"), error)) << error.toStdString();
}

TEST_F(DeviceLockTest, ThisProcessSharesItsOwnLock) {
    link::DeviceLock main;
    link::DeviceLock update;
    QString error;
    ASSERT_TRUE(main.take(QStringLiteral("/dev/null"), error));
    EXPECT_TRUE(update.take(byLink, error)) << error.toStdString();
}

}  // namespace
#endif
