#pragma once

#include <QStringList>

#include "devices/core.h"
#include "views/device_panel.h"

namespace devices {

// After a change of the RSTDISBL list's selection: warns when the reset pin of a tiny device is
// chosen to become an I/O pin. The selection stays.
void WarnOfResetPinChoice(Core& core);

// Fills a panel list with `items`, in the selection and on the panel; none of them is chosen.
void SetPanelListItems(Selection& selection, views::DevicePanel& panel, views::PanelList list,
                       const QStringList& items);
// Selects `index` of a panel list by program, in the selection and on the panel, and runs no
// change handler: for the lists that have none (all but RSTDISBL).
void SetPanelListIndex(Selection& selection, views::DevicePanel& panel, views::PanelList list,
                       int index);

// Selects `index` of a panel list by program, in the selection and on the panel, and, as a user
// pick would, runs the list's change handler.
void SelectPanelListIndex(Core& core, views::PanelList list, int index);

// The user has chosen `index` in a panel list (which shows it already): the selection takes it and
// the list's change handler runs.
void ChoosePanelListItem(Core& core, views::PanelList list, int index);

}  // namespace devices
