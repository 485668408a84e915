#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/core.h"

// The language the texts are shown in: chosen in オプション → 言語 and kept in the settings file,
// or given for one run with --lang. Japanese is the program's own language (its texts are the
// source texts); English comes from the embedded translation.
namespace common {

enum class Language { Automatic, Japanese, English };

// [Settings] Language: "auto", "ja" or "en"; absent or anything else reads as automatic.
inline const QString kLanguageKey = QStringLiteral("Language");
Language ReadLanguageSetting(const Core& core);
void WriteLanguageSetting(Core& core, Language language);

// Automatic made concrete: Japanese when the system's first UI language is Japanese or the
// locale names no language (C, POSIX), English otherwise. A concrete choice stays as it is.
Language ResolvedLanguage(Language chosen, const QLocale& system);

// "--lang ja" or "--lang=en" among a program's arguments (the first is the program's name).
struct LanguageArgument {
    bool given = false;
    std::optional<Language> language;  // empty when the value is neither ja nor en
    QString value;
};
LanguageArgument FindLanguageArgument(const QStringList& arguments);
// Why a given --lang cannot be used, in the language installed at the time.
QString LanguageArgumentError(const LanguageArgument& argument);
// The arguments without --lang and its value, for a parser that does not know the option.
QStringList WithoutLanguageArgument(const QStringList& arguments);

}  // namespace common
