#include "ui/fuse_file_mark.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace ui {

namespace {

QString FromFileText() { return QCoreApplication::translate("ui::frmMain", "%1 （%2 の値）"); }
QString FromFileDescriptionText() {
    return QCoreApplication::translate("ui::frmMain",
                                       "ファイル %1 の値です。Lock＆Fuseライトで書込みます。");
}

void Mark(QGroupBox* frame, const QString& title, const QString& fileName) {
    frame->setTitle(fileName.isEmpty() ? title : FromFileText().arg(title, fileName));
    frame->setAccessibleDescription(fileName.isEmpty() ? QString()
                                                       : FromFileDescriptionText().arg(fileName));
}

}  // namespace

void MarkFileValues(const FusePanelControls& panel, const QString& fileName) {
    Mark(panel.fuseFrame, kFuseFrameTitle, fileName);
    Mark(panel.lockFrame, kLockFrameTitle, fileName);
}

}  // namespace ui
