#include "common/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace common {

namespace {
const QString kProgramTranslation = QStringLiteral(":/i18n/mireth_en.qm");

QLocale localeOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Japanese, QLocale::Japan);
}
}  // namespace

void Translations::install(Language language) {
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    if (language == Language::English && program_.load(kProgramTranslation))
        QCoreApplication::installTranslator(&program_);
    if (qtTexts_ == QtTexts::StayEnglish) return;
    // Without Qt's translation files its dialogs stay in Qt's own English.
    if (qt_.load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

QString SetUpLanguage(Translations& translations, const QStringList& arguments, Language chosen) {
    const LanguageArgument argument = FindLanguageArgument(arguments);
    const Language wanted = argument.language.value_or(chosen);
    translations.install(ResolvedLanguage(wanted, QLocale::system()));
    return argument.given && !argument.language ? LanguageArgumentError(argument) : QString();
}

}  // namespace common
