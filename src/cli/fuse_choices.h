#pragma once

#include <QString>
#include <vector>

#include "cli/options.h"
#include "devices/fuse_layouts.h"

namespace devices {
struct DeviceEntry;
}

namespace cli {

class TerminalDevicePanel;

// The bytes a device's lock/fuse write sends: its fuse byte, the ATtiny26L's high fuse byte,
// and the lock byte.
struct WrittenBytes {
    const devices::FuseLayout* fuse = nullptr;
    const devices::FuseLayout* fuseHigh = nullptr;
    const devices::LockBytes* lock = nullptr;
};
WrittenBytes WrittenBytesOf(const devices::DeviceEntry& entry);
// Every list whose items the write sends, the lock list last.
std::vector<views::PanelList> WrittenLists(const devices::DeviceEntry& entry);

// Picks the choices of `fuses write` in the panel, each as the user's pick would be. Nothing is
// picked and the reason is returned when a choice does not fit `entry` (a field it lacks, an
// item it does not offer, a byte whose fixed bits it would write otherwise), when two choices
// name one field, or when a field the write sends is left unchosen; and RSTDISBL as an I/O pin is
// refused unless allowed. Empty when the panel holds exactly what was asked.
QString PickFuseChoices(const Options& options, const devices::DeviceEntry& entry,
                        const TerminalDevicePanel& panel);

}  // namespace cli
