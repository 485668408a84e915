#pragma once

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace ui {

// Refills a list with `items`. Refilling is no pick of the user's: it notifies nobody.
inline void RefillList(QComboBox& list, const QStringList& items) {
    const QSignalBlocker blocker(&list);
    list.clear();
    list.addItems(items);
}

}  // namespace ui
