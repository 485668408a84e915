#include "support/write_protection.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <utility>

WriteProtection::WriteProtection(QString file) : file_(std::move(file)) {
    QFile::setPermissions(file_,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (QFileInfo(file_).isWritable())
        immutable_ =
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file_}) == 0;
}

WriteProtection::~WriteProtection() {
    if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file_});
    QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool WriteProtection::active() const { return !QFileInfo(file_).isWritable(); }
