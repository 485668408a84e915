#pragma once

#include <QString>

namespace app {

inline constexpr int kVersionMajor = 6;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 5;
inline const QString kProgramTitle = QStringLiteral("MirethV6");

// "Version 6.5.5"
inline QString VersionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

// The main window's caption: "Mireth Version 6.5.5".
inline QString MainCaption() { return QStringLiteral("Mireth ") + VersionText(); }

}  // namespace app
