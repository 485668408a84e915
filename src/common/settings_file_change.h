#pragma once

#include <QString>
#include <optional>

namespace common {

// Sets the INI file's key `path` to `value`, or removes it when `value` is absent, so that the
// file holds either the whole change or what it held before. Gives the system's reason when
// the change could not be made, else an empty text.
QString ChangeSettingsFile(const QString& file, const QString& path,
                           const std::optional<QString>& value);

}  // namespace common
