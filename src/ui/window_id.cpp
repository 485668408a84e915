#include "ui/window_id.h"

namespace ui {

QString WindowName(WindowId window) {
    switch (window) {
        case WindowId::frmMain:
            return QStringLiteral("frmMain");
        case WindowId::frmMsg:
            return QStringLiteral("frmMsg");
        case WindowId::frmCom:
            return QStringLiteral("frmCom");
        case WindowId::frmAbout:
            return QStringLiteral("frmAbout");
        case WindowId::frmProgram:
            return QStringLiteral("frmProgram");
        case WindowId::frmEEprom:
            return QStringLiteral("frmEEprom");
        case WindowId::frmVerify:
            return QStringLiteral("frmVerify");
        case WindowId::frmIndex:
            return QStringLiteral("frmIndex");
        case WindowId::Dialog_Update:
            break;
    }
    return QStringLiteral("Dialog_Update");
}

}  // namespace ui
