#pragma once

#include "actions/core.h"
#include "common/language.h"

namespace actions {

// オプション → 言語: keeps `language` in the settings. The windows are built once in the language
// of the start, so a new choice shows from the next start on, and a note says so.
void ChooseLanguage(Core& core, common::Language language);

}  // namespace actions
