#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include "common/language.h"
#include "ui/frm_main.h"
#include "ui/frm_main_parts.h"

namespace {

struct LanguageItem {
    const char* name;
    const char* caption;
    app::Language language;
};
// 日本語 and English name themselves, whatever the language of the rest.
constexpr LanguageItem kLanguageItems[] = {
    {"mnuLanguageAuto", QT_TRANSLATE_NOOP("frmMain", "自動"), app::Language::Automatic},
    {"mnuLanguageJapanese", nullptr, app::Language::Japanese},
    {"mnuLanguageEnglish", nullptr, app::Language::English},
};

QString captionOf(const LanguageItem& item) {
    if (item.caption) return frmMain::tr(item.caption);
    return item.language == app::Language::Japanese ? QStringLiteral("日本語")
                                                    : QStringLiteral("English");
}

// The windows are built once in the language of the start, so a new choice shows from the next
// start on.
void chooseLanguage(frmMain& main, app::Language language) {
    if (app::ReadLanguageSetting(main.core()) == language) return;
    app::WriteLanguageSetting(main.core(), language);
    QMessageBox::information(&main, frmMain::tr("言語"),
                             frmMain::tr("言語の変更は次回の起動から有効になります。"));
}

}  // namespace

void AddLanguageMenu(frmMain& main) {
    QMenu* menu = main.menu("mnuOption")->addMenu(frmMain::tr("言語(&G)"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuLanguageAction"));
    auto* group = new QActionGroup(menu);
    const app::Language chosen = app::ReadLanguageSetting(main.core());
    for (const LanguageItem& item : kLanguageItems) {
        QAction* action = menu->addAction(captionOf(item));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.language == chosen);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &main,
                         [&main, language = item.language] { chooseLanguage(main, language); });
    }
}
