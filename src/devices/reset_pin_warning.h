#pragma once

#include "devices/core.h"
#include "views/device_panel.h"

namespace devices {

// After a change of the RSTDISBL list's selection: warns when the reset pin of a tiny device is
// chosen to become an I/O pin. The selection stays.
void WarnOfResetPinChoice(Core& core);

// Selects `index` of a panel list by program and, as a user pick would, runs the list's change
// handler.
void SelectPanelListIndex(Core& core, views::PanelList list, int index);

}  // namespace devices
