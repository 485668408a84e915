#pragma once

namespace devices {

// Click of cmdFuseWrite: composes the fuse and lock bytes from the panel's lists and writes them.
void cmdFuseWrite_Click();

}  // namespace devices
