#pragma once

#include <QStringList>
#include <QTranslator>

#include "common/language.h"

// The translators of one run: the program's own texts (the embedded English translation; Japanese
// needs none, its texts are the source) and Qt's own dialogs and buttons, in the same language.
namespace common {

// Whether Qt's own texts follow the language: its dialogs and buttons do; a terminal program has
// none, and keeps the system error texts it has always shown (Qt's English).
enum class QtTexts { FollowLanguage, StayEnglish };

class Translations {
public:
    explicit Translations(QtTexts qtTexts = QtTexts::FollowLanguage) : qtTexts_(qtTexts) {}
    // Installs the translators of `language` (Japanese or English) in the application, in place
    // of any installed before.
    void install(Language language);

private:
    QtTexts qtTexts_;
    QTranslator program_;
    QTranslator qt_;
};

// Installs the language of this run: --lang when it is among `arguments`, otherwise `chosen`
// made concrete for the system's locale. Returns the error for a --lang value other than ja or
// en (the language then is `chosen`'s), empty when there is none.
QString SetUpLanguage(Translations& translations, const QStringList& arguments, Language chosen);

}  // namespace common
