#pragma once

#include "common/core.h"
#include "image/images.h"

namespace image {

// The core as far as the images see it.
struct Core : virtual common::Core {
    Images images;
};

}  // namespace image
