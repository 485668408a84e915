#include "ui/frm_index_view.h"

#include "ui/frm_index.h"
#include "ui/window_registry.h"

namespace ui {

void DeviceIndexWidgets::showSocket(views::Socket socket) {
    if (auto* index = windows_.window<frmIndex>()) index->markSocket(socket);
}

}  // namespace ui
