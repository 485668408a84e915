#pragma once

#include "views/device_panel.h"

namespace devices {

// Change of the RSTDISBL list's selection: warns when the reset pin of a tiny device is chosen to
// become an I/O pin. The selection stays.
void Combo_RSTDISABL_Click();

// Selects `index` of a panel list by program and, as a user pick would, runs the list's change
// handler.
void SelectPanelListIndex(views::PanelList list, int index);

}  // namespace devices
