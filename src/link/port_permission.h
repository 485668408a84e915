#pragma once

#include <QString>

// Why a serial device would not open, in words the user can act on: on Linux a serial device
// belongs to a group (dialout on Debian), and only that group's members may open it.
namespace mireth::link {

// " : " and the group hint when this user may not open `device` for reading and writing; empty
// when the user may, when the device does not exist, and where devices have no such permissions.
QString PermissionHint(const QString& device);
// The hint that the user must be a member of the port's group `group` (empty: not known); for a
// port of group root, that it needs a udev rule or the administrator.
QString GroupMembershipHint(const QString& group);
// The name of the group that owns `path`; empty when it cannot be told.
QString OwningGroup(const QString& path);

}  // namespace mireth::link
