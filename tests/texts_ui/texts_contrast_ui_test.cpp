#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include "texts_ui/text_contrast.h"
#include "texts_ui/texts_fixture.h"
#include "texts_ui/window_texts.h"

namespace {

// Large-text floor: every text must read at least this well against what it is drawn on.
constexpr double kMinimumContrast = 3.0;

// The windows built under a palette a user's system may give: the default light one or a dark
// one. The palette is set before the windows are made, as at start-up.
template <bool Dark>
class ReadableTexts : public TextsFixture {
protected:
    void SetUp() override {
        if (Dark) QApplication::setPalette(DarkPalette());
        TextsFixture::SetUp();
    }
    void TearDown() override {
        TextsFixture::TearDown();
        QApplication::setPalette(saved_);
    }

    // Each text that reads too weakly, with where it is and its colours.
    QStringList weakTexts() {
        QStringList weak;
        forEachShownWidget([&](QWidget* widget) {
            const QString reason = WeakWidgetContrast(widget, kMinimumContrast);
            if (!reason.isEmpty()) weak << Place(widget) + QStringLiteral(": ") + reason;
        });
        // The device index draws its board by hand: its texts are checked as rendered.
        if (QWidget* index = windows.window(QStringLiteral("frmIndex")))
            for (const QString& text : WeakPaintedContrast(index, kMinimumContrast))
                weak << Place(index) + QStringLiteral(" painted ") + text;
        // A window can hold another's widgets: each once.
        weak.removeDuplicates();
        return weak;
    }

private:
    QPalette saved_ = QApplication::palette();
};

using DarkPaletteTexts = ReadableTexts<true>;
using DefaultPaletteTexts = ReadableTexts<false>;

TEST(TextContrast, RatioFollowsRelativeLuminance) {
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(53, 53, 53), QColor(53, 53, 53), 1.0},
        {QColor(255, 0, 0), Qt::black, 5.25},
        {QColor(255, 0, 0), Qt::white, 4.0},
        {QColor(118, 118, 118), Qt::white, 4.54},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << qPrintable(c.a.name() + c.b.name());
}

TEST_P(DarkPaletteTexts, EveryShownTextReadsOnItsBackground) {
    const QStringList weak = weakTexts();
    EXPECT_TRUE(weak.isEmpty()) << qPrintable(weak.join(u'\n'));
}

TEST_P(DarkPaletteTexts, EveryTextReadsAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    const QStringList weak = weakTexts();
    EXPECT_TRUE(weak.isEmpty()) << qPrintable(weak.join(u'\n'));
}

TEST_P(DefaultPaletteTexts, EveryShownTextReadsOnItsBackground) {
    const QStringList weak = weakTexts();
    EXPECT_TRUE(weak.isEmpty()) << qPrintable(weak.join(u'\n'));
}

TEST_P(DefaultPaletteTexts, EveryTextReadsAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    const QStringList weak = weakTexts();
    EXPECT_TRUE(weak.isEmpty()) << qPrintable(weak.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Languages, DarkPaletteTexts,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, DefaultPaletteTexts,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         LanguageName);

}  // namespace
