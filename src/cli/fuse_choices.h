#pragma once

#include <QString>
#include <vector>

#include "actions/core.h"
#include "cli/options.h"
#include "views/device_panel.h"

namespace devices {
struct DeviceEntry;
}

namespace cli {

// Every list whose items the device's lock/fuse write sends, the lock list last.
std::vector<views::PanelList> WrittenLists(const devices::DeviceEntry& entry);

// Why writing the lists as they stand would make the reset pin an I/O pin, shutting this
// programmer out of the chip, without leave (`allowed`); empty otherwise.
QString ResetPinRefusal(const devices::DeviceEntry& entry, const devices::Selection& selection,
                        bool allowed);

// The bytes the lock/fuse lists hold as `fuses write` takes them ("--fuse-byte 0xE4
// --fuse-high-byte 0xF6 --lock-byte 0xFE"): written back, they write what was read.
QString FuseWriteOptions(actions::Core& core, const devices::DeviceEntry& entry);
// Picks the choices of `fuses write` in the selection's lists, each as the user's pick would be.
// Returns why the write must not go on when a choice does not fit `entry` (a field it lacks, an
// item it does not offer, a byte whose fixed bits it would write otherwise), when two choices name
// one field, when a field the write sends is left unchosen, or when RSTDISBL would become an I/O
// pin without leave. Empty when the selection holds exactly what was asked.
QString PickFuseChoices(actions::Core& core, const Options& options,
                        const devices::DeviceEntry& entry);

}  // namespace cli
