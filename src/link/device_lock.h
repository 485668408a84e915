#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One program at a time on a serial device, whichever name each uses for it (a link, a by-id
// name, the device node itself): the lock is named for the device, not for the path.
namespace mireth::link {

// The lock's name for `device`: its device number where it is a device node, else the path
// with every link resolved.
QString DeviceLockName(const QString& device);

class DeviceLock {
public:
    // Takes the lock of `device`; false with `error` ("in use by Mireth, process N") while another
    // process holds it. A lock this process holds already is shared (the main port and the
    // update dialog's port on one device); a lock left by a process that has ended is taken over.
    bool take(const QString& device, QString& error);
    void release() { lock_.reset(); }

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace mireth::link
