#include "common/language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "common/core.h"
#include "common/outcome.h"
#include "common/settings.h"
#include "common/trace.h"
#include "common/translations.h"

namespace {

using common::Language;

TEST(Language, AutomaticFollowsTheSystemAndAChoiceStays) {
    const struct {
        Language chosen;
        const char* locale;
        Language shown;
    } cases[] = {
        {Language::Automatic, "ja_JP", Language::Japanese},
        {Language::Automatic, "C", Language::Japanese},
        {Language::Automatic, "en_US", Language::English},
        {Language::Automatic, "de_DE", Language::English},
        {Language::Automatic, "zh_CN", Language::English},
        {Language::Japanese, "en_US", Language::Japanese},
        {Language::English, "ja_JP", Language::English},
        {Language::English, "C", Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(common::ResolvedLanguage(c.chosen, QLocale(QString::fromLatin1(c.locale))),
                  c.shown);
    }
}

TEST(Language, TheCommandLineNamesItForOneRun) {
    const struct {
        QStringList arguments;
        bool given;
        std::optional<Language> language;
        QStringList rest;
    } cases[] = {
        {{"mireth"}, false, std::nullopt, {"mireth"}},
        {{"mireth", "--lang", "en"}, true, Language::English, {"mireth"}},
        {{"mireth", "--lang=ja", "a.hex"}, true, Language::Japanese, {"mireth", "a.hex"}},
        {{"mireth-cli", "program", "--lang", "en", "--quiet"},
         true,
         Language::English,
         {"mireth-cli", "program", "--quiet"}},
        {{"mireth", "--lang", "fr"}, true, std::nullopt, {"mireth"}},
        {{"mireth", "--lang"}, true, std::nullopt, {"mireth"}},
        {{"mireth", "--lang="}, true, std::nullopt, {"mireth"}},
        {{"mireth", "--language", "en"}, false, std::nullopt, {"mireth", "--language", "en"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(u' ')));
        const common::LanguageArgument found = common::FindLanguageArgument(c.arguments);
        EXPECT_EQ(found.given, c.given);
        EXPECT_EQ(found.language, c.language);
        EXPECT_EQ(common::WithoutLanguageArgument(c.arguments), c.rest);
    }
    EXPECT_TRUE(
        common::LanguageArgumentError(common::FindLanguageArgument({"mireth", "--lang", "fr"}))
            .contains(QStringLiteral("fr")));
}

TEST(Language, TheChoiceIsKeptUnderSettings) {
    QTemporaryDir dir;
    common::Core core;
    core.services.SettingsFile = dir.filePath(QStringLiteral("MirethV6.ini"));
    EXPECT_EQ(common::ReadLanguageSetting(core), Language::Automatic);
    common::WriteLanguageSetting(core, Language::English);
    EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, common::kLanguageKey, QString()),
              QStringLiteral("en"));
    EXPECT_EQ(common::ReadLanguageSetting(core), Language::English);
    common::WriteLanguageSetting(core, Language::Automatic);
    EXPECT_EQ(common::ReadLanguageSetting(core), Language::Automatic);
    common::WriteSetting(core, common::kSettingsSection, common::kLanguageKey,
                         QStringLiteral("fr"));
    EXPECT_EQ(common::ReadLanguageSetting(core), Language::Automatic);
}

TEST(Language, EnglishTranslatesTheProgramAndJapaneseKeepsItsSourceTexts) {
    const char* const source = "通信エラーが発生しました。";
    common::Translations translations;
    translations.install(Language::English);
    EXPECT_EQ(QCoreApplication::translate("common", source),
              QStringLiteral("A communication error occurred."));
    translations.install(Language::Japanese);
    EXPECT_EQ(QCoreApplication::translate("common", source), QString::fromUtf8(source));
    // Qt's own buttons follow the program's language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("キャンセル"));
}

// The failed command's label, as the JSON report names it, is the same in every language; a
// terminal program leaves Qt's own texts in English.
TEST(Language, TheFailedCommandsLabelAndQtsOwnTextsStayAsTheyAre) {
    common::Translations translations(common::QtTexts::StayEnglish);
    for (const Language language : {Language::Japanese, Language::English}) {
        translations.install(language);
        EXPECT_EQ(common::FailedCommandLabel(common::CommFailurePrefix() +
                                             QStringLiteral("Enter programming Mode P")),
                  QStringLiteral("Enter programming Mode P"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Cancel"));
    }
    EXPECT_EQ(common::CommFailurePrefix(), QStringLiteral("Communication failure : "));
}

TEST(Language, SetUpPrefersTheCommandLineAndReportsAValueItCannotUse) {
    common::Translations translations;
    EXPECT_TRUE(common::SetUpLanguage(translations, {"mireth", "--lang", "en"}, Language::Japanese)
                    .isEmpty());
    EXPECT_EQ(QCoreApplication::translate("common", "中止を受け付けました。"),
              QStringLiteral("Stop accepted."));
    EXPECT_FALSE(common::SetUpLanguage(translations, {"mireth", "--lang", "xx"}, Language::Japanese)
                     .isEmpty());
    EXPECT_EQ(QCoreApplication::translate("common", "中止を受け付けました。"),
              QStringLiteral("中止を受け付けました。"));
}

}  // namespace
