#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "actions/language_choice.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace ui {

namespace {

struct LanguageItem {
    const char* name;
    const char* caption;
    common::Language language;
};
// 日本語 and English name themselves, whatever the language of the rest.
constexpr LanguageItem kLanguageItems[] = {
    {"mnuLanguageAuto", QT_TRANSLATE_NOOP("ui::frmMain", "自動"), common::Language::Automatic},
    {"mnuLanguageJapanese", nullptr, common::Language::Japanese},
    {"mnuLanguageEnglish", nullptr, common::Language::English},
};

QString captionOf(const LanguageItem& item) {
    if (item.caption) return frmMain::tr(item.caption);
    return item.language == common::Language::Japanese ? QStringLiteral("日本語")
                                                       : QStringLiteral("English");
}

}  // namespace

void AddLanguageMenu(frmMain& main) {
    QMenu* menu = main.menu(MainMenu::Option)->addMenu(frmMain::tr("言語(&G)"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuLanguageAction"));
    auto* group = new QActionGroup(menu);
    const common::Language chosen = common::ReadLanguageSetting(main.core());
    for (const LanguageItem& item : kLanguageItems) {
        QAction* action = menu->addAction(captionOf(item));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.language == chosen);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &main,
                         [&core = main.core(), language = item.language] {
                             actions::ChooseLanguage(core, language);
                         });
    }
}

}  // namespace ui
