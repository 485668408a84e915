#pragma once

#include <QStringList>

#include "actions/core.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "devices/reset_pin_warning.h"
#include "support/fake_device_panel.h"
#include "support/test_values.h"

// Readable QString values in failure messages.

// Fills the device list and applies entry `index`, as a start-up with that stored index does.
inline void ApplyDevice(actions::Core& core, int index) {
    devices::FillDeviceList(*core.services.views.device);
    devices::SelectDevice(core.selection, *core.services.views.device, index);
    devices::ApplyDeviceSelection(core);
}

inline int IndexOf(const char* listText) {
    for (std::size_t i = 0; i < devices::DeviceCatalogue.size(); ++i)
        if (devices::ListText(devices::DeviceCatalogue[i]) == QString::fromUtf8(listText))
            return static_cast<int>(i);
    return -1;
}

inline void ApplyDevice(actions::Core& core, const char* listText) {
    ApplyDevice(core, IndexOf(listText));
}

// The user chooses `index` in a panel list, as in the window: the list shows it, then its change
// handler hands it to the core.
inline void UserPicks(actions::Core& core, FakeDevicePanel& panel, views::PanelList list,
                      int index) {
    panel.pick(list, index);
    devices::ChoosePanelListItem(core, list, index);
}

// A list as one line: its items with the selected one in brackets ("Enable [Disable]"), long
// lists as their length and selection ("16 items [0010]"), a disabled list prefixed with "x ".
inline QString RenderList(const FakeDevicePanel::List& list) {
    QString line = list.enabled ? QString() : QStringLiteral("x ");
    if (list.items.size() > 4)
        return line + QStringLiteral("%1 items [%2]")
                          .arg(list.items.size())
                          .arg(list.items.value(list.index));
    QStringList shown;
    for (int i = 0; i < list.items.size(); ++i)
        shown << (i == list.index ? u'[' + list.items[i] + u']' : list.items[i]);
    return line + shown.join(u' ');
}
