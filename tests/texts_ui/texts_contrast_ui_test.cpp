#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QTextBlock>
#include <QTextEdit>
#include <QWidget>

#include "actions/verify_pick.h"
#include "ops/verify_report.h"
#include "texts_ui/text_contrast.h"
#include "texts_ui/texts_fixture.h"
#include "texts_ui/window_texts.h"
#include "ui/verify_report_view.h"

using namespace ui;

namespace {

// Large-text floor: every text must read at least this well against what it is drawn on.
constexpr double kMinimumContrast = 3.0;

enum class Scheme { Default, Dark, DarkMainRoles };

// The windows built under a palette a user's system may give: the default light one, a dark one,
// or one dark in its main roles only. The palette is set before the windows are made, as at
// start-up.
template <Scheme scheme>
class ReadableTexts : public TextsFixture {
protected:
    void SetUp() override {
        if (scheme == Scheme::Dark) QApplication::setPalette(DarkPalette());
        if (scheme == Scheme::DarkMainRoles) QApplication::setPalette(DarkMainRolesPalette());
        TextsFixture::SetUp();
    }
    void TearDown() override {
        TextsFixture::TearDown();
        QApplication::setPalette(saved_);
    }

    // A verify report with a difference in each memory, its first row lit by the cursor and
    // picked, so that the report's lit row and the dump's marked location are on screen too.
    void showDifferences() {
        ops::OpenVerifyReport(core.verifyReport);
        ops::WriteFlashDifference(core.verifyReport, 0x0010, 0x940C, 0xFFFF);
        ops::WriteEepromHeader(core.verifyReport);
        ops::WriteEepromDifference(core.verifyReport, 0x0005, 0x12, 0xFF);
        ops::CloseVerifyReport(core, core.verifyReport);
        ops::ShowVerifyReport(*core.services.views.verify, core.verifyReport);
        QApplication::processEvents();
        auto* report = windowChild<VerifyReportView>(WindowId::frmVerify, "rtVerify");
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->summaryLine()->isVisible());
        for (QTextBlock row = report->document()->begin(); row.isValid(); row = row.next()) {
            report->setTextCursor(QTextCursor(row));
            if (report->currentRow()) break;
        }
        ASSERT_NE(report->currentRow(), nullptr);
        actions::rtVerify_Pick(core, *report->currentRow());
        QApplication::processEvents();
        ASSERT_FALSE(report->extraSelections().isEmpty()) << "the picked row stays lit";
        auto* dump = windowChild<QTextEdit>(WindowId::frmProgram, "txtPrg");
        ASSERT_NE(dump, nullptr);
        ASSERT_FALSE(dump->extraSelections().isEmpty()) << "the picked word is marked";
    }

    // Fails naming each text that reads too weakly, with where it is and its colours.
    void expectEveryTextReads() {
        const QStringList weak = weakTexts();
        EXPECT_TRUE(weak.isEmpty()) << qPrintable(weak.join(u'\n'));
    }

private:
    QStringList weakTexts() {
        QStringList weak;
        forEachShownWidget([&](QWidget* widget) {
            const QString reason = WeakWidgetContrast(widget, kMinimumContrast);
            if (!reason.isEmpty()) weak << Place(widget) + QStringLiteral(": ") + reason;
        });
        // The device index draws its board by hand: its texts are checked as rendered.
        if (QWidget* index = windows.window(WindowId::frmIndex))
            for (const QString& text : WeakPaintedContrast(index, kMinimumContrast))
                weak << Place(index) + QStringLiteral(" painted ") + text;
        // A window can hold another's widgets: each once.
        weak.removeDuplicates();
        return weak;
    }

    QPalette saved_ = QApplication::palette();
};

using DarkPaletteTexts = ReadableTexts<Scheme::Dark>;
using DarkMainRolesPaletteTexts = ReadableTexts<Scheme::DarkMainRoles>;
using DefaultPaletteTexts = ReadableTexts<Scheme::Default>;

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

TEST_P(DarkPaletteTexts, EveryShownTextReadsOnItsBackground) { expectEveryTextReads(); }

TEST_P(DarkPaletteTexts, EveryTextReadsAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    expectEveryTextReads();
}

TEST_P(DarkPaletteTexts, TheVerifyReportsDifferencesAndTheDumpsMarksRead) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    showDifferences();
    if (HasFatalFailure()) return;
    expectEveryTextReads();
}

TEST_P(DarkMainRolesPaletteTexts, EveryShownTextReadsOnItsBackground) { expectEveryTextReads(); }

TEST_P(DarkMainRolesPaletteTexts, EveryTextReadsAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    expectEveryTextReads();
}

TEST_P(DarkMainRolesPaletteTexts, TheVerifyReportsDifferencesAndTheDumpsMarksRead) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    showDifferences();
    if (HasFatalFailure()) return;
    expectEveryTextReads();
}

TEST_P(DefaultPaletteTexts, EveryShownTextReadsOnItsBackground) { expectEveryTextReads(); }

TEST_P(DefaultPaletteTexts, EveryTextReadsAfterProgrammingAndVerifying) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    expectEveryTextReads();
}

TEST_P(DefaultPaletteTexts, TheVerifyReportsDifferencesAndTheDumpsMarksRead) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    showDifferences();
    if (HasFatalFailure()) return;
    expectEveryTextReads();
}

// A theme switched while the program runs: the colours already applied follow it.
TEST_P(DefaultPaletteTexts, TextsStillReadAfterTheSystemTurnsDark) {
    programAndVerifyExample();
    if (HasFatalFailure()) return;
    showDifferences();
    if (HasFatalFailure()) return;
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    expectEveryTextReads();
}

INSTANTIATE_TEST_SUITE_P(Languages, DarkPaletteTexts,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, DarkMainRolesPaletteTexts,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, DefaultPaletteTexts,
                         ::testing::Values(common::Language::Japanese, common::Language::English),
                         LanguageName);

}  // namespace
