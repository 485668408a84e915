// The hint for a serial device this user may not open.
#include "link/port_permission.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace mireth;

namespace {

TEST(PortPermission, HintNamesThePortsGroupOrDebiansWhenItIsNotKnown) {
    EXPECT_EQ(link::GroupMembershipHint(QStringLiteral("dialout")),
              QStringLiteral("開くにはポートのグループ dialout のメンバーである必要があります"
                             "（sudo usermod -aG dialout $USER の後、ログインし直してください）"));
    EXPECT_EQ(link::GroupMembershipHint(QString()),
              QStringLiteral(
                  "開くにはポートのグループ（Debian では dialout）のメンバーである必要があります"));
}

TEST(PortPermission, APortOfGroupRootNeedsAUdevRuleOrTheAdministrator) {
    const QString hint = link::GroupMembershipHint(QStringLiteral("root"));
    EXPECT_TRUE(hint.contains(QStringLiteral("root のもの"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("udev ルール")));
    EXPECT_TRUE(hint.contains(QStringLiteral("管理者")));
    EXPECT_FALSE(hint.contains(QStringLiteral("usermod")));
}

#ifdef Q_OS_UNIX
// PermissionHint(path) as an ordinary user sees it. Root may open anything, so a test run as root
// asks in a child process that has given root up.
QString HintForOrdinaryUser(const QString& path) {
    if (::geteuid() != 0) return link::PermissionHint(path);
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(1);
        const QByteArray hint = link::PermissionHint(path).toUtf8();
        const bool written =
            ::write(fds[1], hint.constData(), static_cast<size_t>(hint.size())) == hint.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray hint;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) hint.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("<child failed>");
    return QString::fromUtf8(hint);
}

class PortPermissionFiles : public ::testing::Test {
protected:
    // A file standing in for a device, with the permissions `permissions`.
    QString device(const QString& name, QFile::Permissions permissions) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_TRUE(QFile::setPermissions(path, permissions));
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(PortPermissionFiles, OnlyADeviceTheUserMayNotOpenGetsTheHint) {
    ASSERT_TRUE(dir_.isValid());
    // Every user may pass through the folder, as through /dev.
    QFile::setPermissions(dir_.path(), QFile::Permissions(0x7777));
    const QString closed = device(QStringLiteral("ttyUSB0"), {});
    const QString open = device(QStringLiteral("ttyUSB1"), QFile::Permissions(0x6666));
    EXPECT_EQ(HintForOrdinaryUser(closed),
              QStringLiteral(" : ") + link::GroupMembershipHint(link::OwningGroup(closed)));
    EXPECT_EQ(HintForOrdinaryUser(open), QString());
    EXPECT_EQ(HintForOrdinaryUser(dir_.filePath(QStringLiteral("ttyUSB9"))), QString())
        << "a missing device is not a matter of permission";
}

TEST_F(PortPermissionFiles, OwningGroupIsTheGroupOfTheFile) {
    ASSERT_TRUE(dir_.isValid());
    const QString path = device(QStringLiteral("ttyS0"), QFile::Permissions(0x6600));
    const group* own = ::getgrgid(::getegid());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(link::OwningGroup(path), QString::fromLocal8Bit(own->gr_name));
    EXPECT_EQ(link::OwningGroup(dir_.filePath(QStringLiteral("none"))), QString());
}
#endif

}  // namespace
