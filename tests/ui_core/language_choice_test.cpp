#include "actions/language_choice.h"

#include "common/language.h"
#include "ui_core/windows_fixture.h"

namespace {

using common::Language;

class LanguageChoice : public WindowsFixture {};

TEST_F(LanguageChoice, ANewChoiceIsKeptAndANoteSaysWhenItShows) {
    actions::ChooseLanguage(core, Language::English);
    EXPECT_EQ(setting("Language"), QStringLiteral("en"));
    ASSERT_EQ(views.prompts.boxes.size(), 1U);
    EXPECT_EQ(views.prompts.boxes[0].icon, views::MessageIcon::Information);
    EXPECT_EQ(views.prompts.boxes[0].buttons, views::MessageButtons::Ok);
    EXPECT_EQ(views.prompts.boxes[0].text,
              QStringLiteral("言語の変更は次回の起動から有効になります。"));

    actions::ChooseLanguage(core, Language::Automatic);
    EXPECT_EQ(setting("Language"), QStringLiteral("auto"));
    EXPECT_EQ(views.prompts.boxes.size(), 2U);
}

TEST_F(LanguageChoice, TheChoiceAlreadyKeptChangesNothing) {
    actions::ChooseLanguage(core, Language::Automatic);
    EXPECT_EQ(setting("Language"), QStringLiteral("<absent>"));
    store("Language", QStringLiteral("ja"));
    actions::ChooseLanguage(core, Language::Japanese);
    EXPECT_TRUE(views.prompts.boxes.empty());
}

}  // namespace
