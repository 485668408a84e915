#include "silent_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace e2e {

SilentTerminal::SilentTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) return;
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname(master_) == nullptr) {
        close(master_);
        master_ = -1;
        return;
    }
    path_ = QString::fromLocal8Bit(ptsname(master_));
}

SilentTerminal::~SilentTerminal() {
    if (master_ >= 0) close(master_);
}

}  // namespace e2e
