#pragma once

#include <QString>

namespace common {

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

// "6.5.5", as --version gives it after the program's name.
inline QString VersionNumber() {
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

// What --version says after the name and number, for mireth and mireth-cli alike.
inline constexpr const char* kVersionNotice =
    "Copyright (C) 2026-2027 The Mireth developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The main window's caption: "Mireth Version 6.5.5".
inline QString MainCaption() { return QStringLiteral("Mireth ") + VersionText(); }

}  // namespace common
