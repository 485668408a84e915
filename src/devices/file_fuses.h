#pragma once

#include <QByteArray>
#include <QString>

#include "devices/core.h"

namespace devices {

// The fuse bytes (low first) and the lock byte a program file sets, offered in the lock/fuse
// panel for the user to write with Lock＆Fuseライト: the lists are set as a read from the chip
// would set them, and marked as the file's values. Nothing is sent to the board. Bytes the
// selected device has no fields for are not used, and the user is told so. FileValuesOffered
// says whether any value was taken.
void OfferFileFuses(Core& core, const QByteArray& fuses, const QByteArray& lock,
                    const QString& fileName);

}  // namespace devices
