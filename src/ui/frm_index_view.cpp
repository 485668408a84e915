#include "ui/frm_index_view.h"

#include "ui/frm_index.h"
#include "ui/window_registry.h"

void DeviceIndexWidgets::showSocket(views::Socket socket) {
    if (auto* index = qobject_cast<frmIndex*>(windows_.window(QStringLiteral("frmIndex"))))
        index->markSocket(socket);
}
