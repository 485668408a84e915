#pragma once

#include "common/core.h"
#include "link/session.h"

namespace mireth::link {

// The core as far as the link sees it. The base is virtual because the images sit beside the link
// and the device layer joins both.
struct Core : virtual common::Core {
    Session session;
};

}  // namespace mireth::link
