#include "cli/port_choice.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "link/port_names.h"

using namespace mireth;

namespace cli {

namespace {

// The device behind links; the path itself when it does not exist.
QString Resolved(const QString& device) {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

// Why `device` cannot be a serial port; empty when it may be one (or does not exist).
QString NotSerialReason(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(device).constData(), &status) != 0) return {};
    if (S_ISCHR(status.st_mode)) return {};
    return device + QStringLiteral(" is not a serial device");
#else
    Q_UNUSED(device);
    return {};
#endif
}

// The COM number the settings give `device`; COM1 when none does.
int NumberOf(link::Core& core, const QString& device) {
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) {
        const QString named = link::PortDeviceName(core, n);
        if (named == device || Resolved(named) == Resolved(device)) return n;
    }
    return link::kFirstPortNumber;
}

PortChoice Checked(int number, const QString& device) {
    const QString reason = NotSerialReason(device);
    if (!reason.isEmpty()) return {0, device, QStringLiteral("--port: ") + reason};
    return {number, device, {}};
}

}  // namespace

PortChoice ChoosePort(link::Core& core, const QString& text) {
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString name = text.trimmed();
    if (const QRegularExpressionMatch m = com.match(name); m.hasMatch()) {
        const int number = m.captured(1).toInt();
        if (!link::IsPortNumber(number))
            return {0,
                    {},
                    QStringLiteral("--port %1: the ports run from COM%2 to COM%3")
                        .arg(name)
                        .arg(link::kFirstPortNumber)
                        .arg(link::kLastPortNumber)};
        PortChoice choice = Checked(number, link::PortDeviceName(core, number));
        choice.givenAsNumber = true;
        return choice;
    }
#ifdef Q_OS_WIN
    return {0, {}, QStringLiteral("--port %1: name the port COM1 to COM20").arg(name)};
#else
    const QString device = QFileInfo(name).absoluteFilePath();
    return Checked(NumberOf(core, device), device);
#endif
}

QString PortFolderName(const QString& device) {
    QString name = Resolved(device);
    if (name.startsWith(QLatin1String("/dev/"))) name = name.mid(5);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    name.replace(unsafe, QStringLiteral("-"));
    while (name.startsWith(u'-')) name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("port") : name;
}

}  // namespace cli
