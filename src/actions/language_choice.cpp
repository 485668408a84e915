#include "actions/language_choice.h"

#include <QCoreApplication>

#include "views/prompts.h"

namespace actions {

void ChooseLanguage(Core& core, app::Language language) {
    if (app::ReadLanguageSetting(core) == language) return;
    app::WriteLanguageSetting(core, language);
    core.services.views.prompts->messageBox(
        views::MessageIcon::Information, views::MessageButtons::Ok,
        QCoreApplication::translate("actions", "言語"),
        QCoreApplication::translate("actions", "言語の変更は次回の起動から有効になります。"));
}

}  // namespace actions
