#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include "texts_ui/texts_fixture.h"
#include "texts_ui/window_texts.h"

namespace {

class EnglishWindows : public TextsFixture {
protected:
    // Every Japanese text the windows show or say, each once with its place.
    QStringList japaneseTexts() {
        QStringList found;
        forEachShownWidget([&](QWidget* widget) {
            ForEachText(widget, [&](const QString& what, const QString& text) {
                const QString entry = Place(widget) + u' ' + what + QStringLiteral(": ") + text;
                if (HasJapanese(text) && !IsJapanesesOwnName(what) && !found.contains(entry))
                    found << entry;
            });
        });
        return found;
    }

private:
    // The language menu names Japanese in its own script, as language menus do.
    static bool IsJapanesesOwnName(const QString& what) {
        return what.startsWith(QStringLiteral("menu item mnuLanguageJapanese"));
    }
};

TEST_P(EnglishWindows, ShowNoJapaneseCharacterForAnyDevice) {
    QStringList japanese;
    forEachDevice([&](const QString&) {
        for (const QString& entry : japaneseTexts())
            if (!japanese.contains(entry)) japanese << entry;
    });
    EXPECT_TRUE(japanese.isEmpty()) << qPrintable(japanese.join(u'\n'));
}

TEST_P(EnglishWindows, ShowNoJapaneseCharacterAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    const QStringList japanese = japaneseTexts();
    EXPECT_TRUE(japanese.isEmpty()) << qPrintable(japanese.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishWindows, ::testing::Values(common::Language::English),
                         LanguageName);

}  // namespace
