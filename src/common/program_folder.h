#pragma once

#include <QString>

namespace common {

// The folder for the files the program keeps, ending in one separator: `executableFolder` when
// it is writable, else the per-user application data folder. Makes it the current directory.
QString ProgramFolderFor(const QString& executableFolder);
// ProgramFolderFor() of the running executable's folder.
QString GetProgramFolder();

}  // namespace common
