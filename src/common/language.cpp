#include "common/language.h"

#include <QCoreApplication>
#include <array>
#include <utility>

#include "common/settings.h"

namespace common {

namespace {
constexpr std::array<std::pair<Language, const char*>, 3> kSettingValues{{
    {Language::Automatic, "auto"},
    {Language::Japanese, "ja"},
    {Language::English, "en"},
}};

const QString kOption = QStringLiteral("--lang");

std::optional<Language> fromCode(const QString& code) {
    for (const auto& [language, text] : kSettingValues)
        if (language != Language::Automatic && code == QLatin1String(text)) return language;
    return std::nullopt;
}

// Where --lang stands and how many arguments it takes (1 for "--lang=xx", 2 for "--lang xx").
std::pair<qsizetype, qsizetype> findOption(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == kOption) return {i, i + 1 < arguments.size() ? 2 : 1};
        if (arguments[i].startsWith(kOption + u'=')) return {i, 1};
    }
    return {-1, 0};
}
}  // namespace

Language ReadLanguageSetting(const Core& core) {
    const QString value = ReadSetting(core, kSettingsSection, kLanguageKey, QString());
    for (const auto& [language, text] : kSettingValues)
        if (value == QLatin1String(text)) return language;
    return Language::Automatic;
}

void WriteLanguageSetting(Core& core, Language language) {
    for (const auto& [choice, text] : kSettingValues)
        if (choice == language)
            WriteSetting(core, kSettingsSection, kLanguageKey, QString::fromLatin1(text));
}

Language ResolvedLanguage(Language chosen, const QLocale& system) {
    if (chosen != Language::Automatic) return chosen;
    if (system.language() == QLocale::C) return Language::Japanese;
    const QStringList ui = system.uiLanguages();
    const QLocale first = ui.isEmpty() ? system : QLocale(ui.first());
    return first.language() == QLocale::Japanese || first.language() == QLocale::C
               ? Language::Japanese
               : Language::English;
}

LanguageArgument FindLanguageArgument(const QStringList& arguments) {
    const auto [at, count] = findOption(arguments);
    if (at < 0) return {};
    const QString value = count == 2 ? arguments[at + 1] : arguments[at].mid(kOption.size() + 1);
    return {true, fromCode(value), value};
}

QString LanguageArgumentError(const LanguageArgument& argument) {
    return QCoreApplication::translate("common",
                                       "--lang には ja か en を指定してください（指定値: %1）")
        .arg(argument.value);
}

QStringList WithoutLanguageArgument(const QStringList& arguments) {
    QStringList rest = arguments;
    const auto [at, count] = findOption(arguments);
    if (at >= 0) rest.remove(at, count);
    return rest;
}

}  // namespace common
