#pragma once

#include <QString>

namespace image {

// True when the file can be opened for reading. Never reports anything: every failure (missing
// file, empty path, bad name, access denied, a folder) reads as a missing file.
bool FileExists(const QString& path);

}  // namespace image
