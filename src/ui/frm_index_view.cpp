/*
 * Translates a socket value into a marker's object name and hands it to the index window, if one
 * is open. The names must match those given in the frmIndex constructor.
 */
#include "ui/frm_index_view.h"

#include "ui/frm_index.h"
#include "ui/window_registry.h"

namespace {

QString MarkerName(views::Socket socket) {
    switch (socket) {
        case views::Socket::Pin8:
            return QStringLiteral("DUT_08");
        case views::Socket::Pin20Second:
            return QStringLiteral("DUT_20A");
        case views::Socket::Pin20:
            return QStringLiteral("DUT_20");
        case views::Socket::Pin28:
            return QStringLiteral("DUT_28");
        case views::Socket::Pin40:
            return QStringLiteral("DUT_40");
        case views::Socket::None:
            break;
    }
    // An empty name matches no marker, so None turns them all grey.
    return {};
}

}  // namespace

void DeviceIndexWidgets::showSocket(views::Socket socket) {
    if (auto* index = qobject_cast<frmIndex*>(windows_.window(QStringLiteral("frmIndex"))))
        index->markSocket(MarkerName(socket));
}
