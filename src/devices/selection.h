#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "link/commands.h"
#include "views/device_panel.h"

namespace devices {

struct DeviceEntry;

// A lock/fuse list's items and the index chosen among them (-1: none), by the program or the
// user; the panel only shows them.
struct ListChoice {
    QStringList items;
    int index = -1;
};
inline constexpr std::size_t kPanelListCount = static_cast<std::size_t>(views::PanelList::Lock) + 1;

// The device the program works with and the bytes read from or written to its chip.
struct Selection {
    const DeviceEntry* SelectedDevice = nullptr;  // a row of the catalogue; none before the first
    std::int16_t ChipFlashWords = 0;
    std::uint8_t LockByte = 0;
    std::uint8_t FuseByte = 0;
    std::uint8_t LockFuseByte = 0;
    mireth::link::CalibrationArray CalibrationBytes{};
    // The lock/fuse lists hold values a program file set (until they are filled again).
    bool FileValuesOffered = false;
    bool SignatureMismatch = false;
    std::array<ListChoice, kPanelListCount> Lists{};
};

inline const ListChoice& ChoiceOf(const Selection& selection, views::PanelList list) {
    return selection.Lists[static_cast<std::size_t>(list)];
}
inline ListChoice& ChoiceOf(Selection& selection, views::PanelList list) {
    return selection.Lists[static_cast<std::size_t>(list)];
}
// The item chosen in the list; empty for none.
inline QString ChosenItem(const Selection& selection, views::PanelList list) {
    const ListChoice& choice = ChoiceOf(selection, list);
    return choice.items.value(choice.index);
}

}  // namespace devices
