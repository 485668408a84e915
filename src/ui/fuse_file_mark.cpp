#include "ui/fuse_file_mark.h"

#include <QGroupBox>

namespace {

const QString kFromFile = QStringLiteral("%1 （%2 の値）");
const QString kFromFileDescription =
    QStringLiteral("ファイル %1 の値です。Lock＆Fuseライトで書込みます。");

void Mark(QWidget* frame4, const char* name, const QString& title, const QString& fileName) {
    auto* frame = frame4 ? frame4->findChild<QGroupBox*>(QString::fromLatin1(name)) : nullptr;
    if (!frame) return;
    frame->setTitle(fileName.isEmpty() ? title : kFromFile.arg(title, fileName));
    frame->setAccessibleDescription(fileName.isEmpty() ? QString()
                                                       : kFromFileDescription.arg(fileName));
}

}  // namespace

void MarkFileValues(QWidget* frame4, const QString& fileName) {
    Mark(frame4, "Frame2", kFuseFrameTitle, fileName);
    Mark(frame4, "Frame3", kLockFrameTitle, fileName);
}
