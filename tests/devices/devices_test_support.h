#pragma once

#include <QStringList>

#include "app/screen.h"
#include "app/state.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "devices/panel_controls.h"
#include "support/test_values.h"

// Readable QString values in failure messages.

// Fills the device list and applies entry `index`, as a start-up with that stored index does.
inline void ApplyDevice(int index) {
    devices::FillDeviceList();
    app::state().screen->setCurrentIndex(devices::kComboDevice, index);
    devices::ApplyDeviceSelection();
}

inline int IndexOf(const char* listText) {
    for (std::size_t i = 0; i < devices::DeviceCatalogue.size(); ++i)
        if (devices::ListText(devices::DeviceCatalogue[i]) == QString::fromUtf8(listText))
            return static_cast<int>(i);
    return -1;
}

inline void ApplyDevice(const char* listText) { ApplyDevice(IndexOf(listText)); }

// A list as one line: its items with the selected one in brackets ("Enable [Disable]"), long
// lists as their length and selection ("16 items [0010]"), a disabled list prefixed with "x ".
inline QString RenderList(const QString& list) {
    const Screen& screen = *app::state().screen;
    const QStringList items = screen.items(list);
    const int selected = screen.currentIndex(list);
    QString line = screen.isEnabled(list) ? QString() : QStringLiteral("x ");
    if (items.size() > 4)
        return line + QStringLiteral("%1 items [%2]").arg(items.size()).arg(items.value(selected));
    QStringList shown;
    for (int i = 0; i < items.size(); ++i)
        shown << (i == selected ? u'[' + items[i] + u']' : items[i]);
    return line + shown.join(u' ');
}
