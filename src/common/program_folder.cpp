#include "common/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace common {

namespace {
bool canWriteIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".mireth-write-test-XXXXXX")));
    return probe.open();
}

QString withSeparator(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}
}  // namespace

QString ProgramFolderFor(const QString& executableFolder) {
    QString folder = executableFolder;
    if (!canWriteIn(folder)) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
    }
    QDir::setCurrent(folder);
    return withSeparator(QDir::cleanPath(folder));
}

QString GetProgramFolder() { return ProgramFolderFor(QCoreApplication::applicationDirPath()); }

}  // namespace common
