#pragma once

#include <QString>

namespace image {

// True when the file is a regular file that can be opened for reading. Never reports anything:
// every failure (missing file, empty path, bad name, access denied, a folder, a FIFO or device)
// reads as a missing file.
bool FileExists(const QString& path);

}  // namespace image
