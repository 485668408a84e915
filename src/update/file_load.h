#pragma once

#include <QString>

#include "common/outcome.h"
#include "update/core.h"

// The transfer of one update file to the board's loader.
namespace update {

// Sends every word of the file at `path` in the loader's address window, one packet per word
// checked by its echo, then the end packet. MSComm100 is open. Ok once the end packet went out;
// FileRefused (nothing sent) or CommandFailed with the status the dialog shows otherwise.
common::Outcome File_Load(Core& core, const QString& path);

}  // namespace update
