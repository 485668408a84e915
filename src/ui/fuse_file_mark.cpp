#include "ui/fuse_file_mark.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace {

QString FromFileText() { return QCoreApplication::translate("frmMain", "%1 （%2 の値）"); }
QString FromFileDescriptionText() {
    return QCoreApplication::translate("frmMain",
                                       "ファイル %1 の値です。Lock＆Fuseライトで書込みます。");
}

void Mark(QWidget* frame4, const char* name, const QString& title, const QString& fileName) {
    auto* frame = frame4 ? frame4->findChild<QGroupBox*>(QString::fromLatin1(name)) : nullptr;
    if (!frame) return;
    frame->setTitle(fileName.isEmpty() ? title : FromFileText().arg(title, fileName));
    frame->setAccessibleDescription(fileName.isEmpty() ? QString()
                                                       : FromFileDescriptionText().arg(fileName));
}

}  // namespace

void MarkFileValues(QWidget* frame4, const QString& fileName) {
    Mark(frame4, "Frame2", kFuseFrameTitle, fileName);
    Mark(frame4, "Frame3", kLockFrameTitle, fileName);
}
