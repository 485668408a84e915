#pragma once

#include "common/core.h"
#include "link/session.h"

// POSIX declares a function ::link (unistd.h, which the standard library pulls in), so a global
// namespace of that name cannot exist: the link subsystem lives in mireth::link. A source file
// outside it says `using namespace mireth;` (a header spells out mireth::link::), and then
// `link::ConnectProgrammer()` finds the namespace, because the name before "::" is looked up among
// namespaces and types only.
namespace mireth::link {

// The core as far as the link sees it. The base is virtual because the images sit beside the link
// and the device layer joins both.
struct Core : virtual common::Core {
    Session session;
};

}  // namespace mireth::link
