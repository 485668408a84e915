#include "link/port_permission.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace mireth::link {

QString PermissionHint(const QString& device) {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0 || errno != EACCES) return {};
    return QStringLiteral(" : ") + GroupMembershipHint(OwningGroup(device));
#else
    Q_UNUSED(device);
    return {};
#endif
}

QString GroupMembershipHint(const QString& group) {
    // Joining root's group is no advice to give: the port needs a rule that hands it to a group.
    if (group == QLatin1String("root"))
        return QStringLiteral(
            "このポートは root のものです。開くには udev ルールでポートをグループ（Debian では "
            "dialout）に渡すか、管理者に依頼してください");
    if (group.isEmpty())
        return QCoreApplication::translate(
            "link",
            "開くにはポートのグループ（Debian では dialout）のメンバーである必要があります");
    return QCoreApplication::translate(
               "link",
               "開くにはポートのグループ %1 のメンバーである必要があります"
               "（sudo usermod -aG %1 $USER の後、ログインし直してください）")
        .arg(group);
}

QString OwningGroup(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    const group* owner = ::getgrgid(status.st_gid);
    return owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
#else
    Q_UNUSED(path);
    return {};
#endif
}

}  // namespace mireth::link
