#pragma once

// POSIX declares a function ::link (unistd.h, which the standard library pulls in), so a global
// namespace of that name cannot exist. The link subsystem lives in mireth::link and is brought
// into view here; `link::ConnectProgrammer()` then finds the namespace, because the name before
// "::" is looked up among namespaces and types only.
namespace mireth::link {}
using namespace mireth;
