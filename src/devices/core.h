#pragma once

#include "devices/selection.h"
#include "image/core.h"
#include "link/core.h"

namespace devices {

// The core as far as the device layer sees it: the link and the images, and the selection.
struct Core : mireth::link::Core, image::Core {
    Selection selection;
};

}  // namespace devices
