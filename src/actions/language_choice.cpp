#include "actions/language_choice.h"

#include <QCoreApplication>

#include "views/prompts.h"

namespace actions {

void ChooseLanguage(Core& core, common::Language language) {
    if (common::ReadLanguageSetting(core) == language) return;
    common::WriteLanguageSetting(core, language);
    core.services.views.prompts->messageBox(
        views::MessageIcon::Information, views::MessageButtons::Ok,
        QCoreApplication::translate("actions", "言語"),
        QCoreApplication::translate("actions", "言語の変更は次回の起動から有効になります。"));
}

}  // namespace actions
