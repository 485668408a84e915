#pragma once

#include "devices/selection.h"
#include "image/core.h"
#include "link/core.h"

namespace devices {

// The core as far as the device layer sees it: the link and the images, and the selection. The
// link is a virtual base because the firmware update builds on it beside this layer.
struct Core : virtual mireth::link::Core, image::Core {
    Selection selection;
};

}  // namespace devices
