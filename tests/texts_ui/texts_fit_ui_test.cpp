#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QWidget>

#include "texts_ui/texts_fixture.h"
#include "texts_ui/window_texts.h"

namespace {

// Run at scale 1 and, as a second ctest entry, with QT_SCALE_FACTOR=2: the windows keep their
// fixed geometry, so every text must fit it in both languages.
class TextsFit : public TextsFixture {};

TEST_P(TextsFit, EveryTextFitsItsWidgetForEveryDevice) {
    // Each overflow once, with the first device it showed with.
    QStringList overflows;
    QSet<QString> seen;
    forEachDevice([&](const QString& device) {
        forEachShownWidget([&](QWidget* widget) {
            const QString reason = Overflow(widget);
            const QString entry = Place(widget) + QStringLiteral(": ") + reason;
            if (reason.isEmpty() || seen.contains(entry)) return;
            seen.insert(entry);
            overflows << entry + QStringLiteral(" [") + device + u']';
        });
    });
    EXPECT_TRUE(overflows.isEmpty()) << qPrintable(overflows.join(u'\n'));
}

TEST_P(TextsFit, EveryTextFitsItsWidgetAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    QStringList overflows;
    forEachShownWidget([&](QWidget* widget) {
        const QString reason = Overflow(widget);
        if (!reason.isEmpty()) overflows << Place(widget) + QStringLiteral(": ") + reason;
    });
    EXPECT_TRUE(overflows.isEmpty()) << qPrintable(overflows.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         LanguageName);

}  // namespace
