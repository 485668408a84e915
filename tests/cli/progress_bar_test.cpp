// The progress bar on a terminal: the phase, the percentage and the phase's seconds on one line
// as wide as the terminal, or plain lines where a line cannot be redrawn.
#include "cli/progress_bar.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "cli/terminal_width.h"
#include "support/test_clock.h"

namespace {

using Style = cli::ProgressBar::Style;

const QString kPhase = QStringLiteral("フラッシュプログラムメモリ プログラム中.....");

// A bar writing into a file the test reads back.
class DrawnBar {
public:
    DrawnBar(Style style, int columns)
        : file_(std::tmpfile(), &std::fclose), bar(file_.get(), style, columns) {}

    QString text() const {
        std::fflush(file_.get());
        const long size = std::ftell(file_.get());
        QByteArray bytes(size, '\0');
        std::rewind(file_.get());
        const std::size_t read =
            std::fread(bytes.data(), 1, static_cast<std::size_t>(size), file_.get());
        std::fseek(file_.get(), 0, SEEK_END);
        return QString::fromLocal8Bit(bytes.left(static_cast<qsizetype>(read)));
    }
    // Each drawing of the redrawn bar, without its carriage return and line wipe.
    QStringList drawings() const {
        QStringList lines = text().split(u'\r', Qt::SkipEmptyParts);
        for (QString& line : lines) line.remove(QStringLiteral("\x1b[K"));
        lines.removeAll(QString());
        return lines;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;

public:
    cli::ProgressBar bar;
};

TEST(ProgressBar, ShowsThePhaseAndItsSecondsByTheClock) {
    TestClock clock;
    clock.advance(100);
    DrawnBar drawn(Style::Redrawn, 200);
    drawn.bar.setClock(&clock);
    drawn.bar.setPhase(kPhase);
    drawn.bar.draw(0, 50, 100);
    clock.advance(0.5);
    drawn.bar.draw(0, 50, 100);  // nothing it shows has changed
    clock.advance(2.7);
    drawn.bar.draw(0, 50, 100);
    drawn.bar.setPhase(QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中....."));
    drawn.bar.draw(0, 0, 10);
    EXPECT_EQ(
        drawn.drawings(),
        (QStringList{kPhase + QStringLiteral(" [####################....................]  50% 0s"),
                     kPhase + QStringLiteral(" [####################....................]  50% 3s"),
                     QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中..... "
                                    "[........................................]   0% 0s")}));
}

class BarWidth : public ::testing::TestWithParam<int> {};

// However wide the terminal, the line never reaches its last column, so it never wraps; the
// phase gives way to the bar.
TEST_P(BarWidth, FitsTheTerminal) {
    const int columns = GetParam();
    TestClock clock;
    DrawnBar drawn(Style::Redrawn, columns);
    drawn.bar.setClock(&clock);
    drawn.bar.setPhase(kPhase);
    for (int value = 0; value <= 100; value += 25) {
        clock.advance(1);
        drawn.bar.draw(0, value, 100);
    }
    const QStringList drawings = drawn.drawings();
    ASSERT_EQ(drawings.size(), 5);
    for (const QString& line : drawings) {
        EXPECT_LT(cli::DisplayWidth(line), columns) << line.toStdString();
        EXPECT_TRUE(line.contains(u'[')) << line.toStdString();
    }
    EXPECT_TRUE(drawings.last().endsWith(QStringLiteral("] 100% 5s")));
    EXPECT_EQ(drawings.last().startsWith(kPhase + u' '), columns >= 80);
}

INSTANTIATE_TEST_SUITE_P(Columns, BarWidth, ::testing::Values(24, 40, 60, 80, 100, 200));

TEST(ProgressBar, PlainLinesAtEachTenthWhereNoLineCanBeRedrawn) {
    DrawnBar drawn(Style::Lines, 80);
    drawn.bar.setPhase(kPhase);
    for (int value = 0; value <= 1000; ++value) drawn.bar.draw(0, value, 1000);
    drawn.bar.clear();
    const QString text = drawn.text();
    EXPECT_FALSE(text.contains(u'\r'));
    EXPECT_FALSE(text.contains(u'\x1b'));
    QStringList expected;
    for (int percent = 0; percent <= 100; percent += 10)
        expected << kPhase + u' ' + QString::number(percent).rightJustified(3) + u'%';
    EXPECT_EQ(text, expected.join(u'\n') + u'\n');
}

TEST(ProgressBar, HiddenWritesNothing) {
    DrawnBar drawn(Style::Hidden, 80);
    drawn.bar.setPhase(kPhase);
    drawn.bar.draw(0, 5, 10);
    drawn.bar.clear();
    EXPECT_TRUE(drawn.text().isEmpty());
}

struct Width {
    const char* text;
    int columns;
};

class TextWidth : public ::testing::TestWithParam<Width> {};

TEST_P(TextWidth, CountsWideCharactersTwice) {
    EXPECT_EQ(cli::DisplayWidth(QString::fromUtf8(GetParam().text)), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Table, TextWidth,
                         ::testing::Values(Width{"ATtiny26L", 9}, Width{"ＥＥＰＲＯＭ", 12},
                                           Width{"ﾌﾟﾛｸﾞﾗﾑ", 7}, Width{"読出し中.....", 13},
                                           Width{"ベリファイ　OK", 14}, Width{"", 0}));

TEST(TextWidth, FittedTextCutsWhereTheColumnsEnd) {
    EXPECT_EQ(cli::FittedText(QStringLiteral("ATtiny26L"), 9), QStringLiteral("ATtiny26L"));
    EXPECT_EQ(cli::FittedText(QStringLiteral("ATtiny26L"), 8), QStringLiteral("ATtin..."));
    // A wide character that does not fit whole is left out.
    EXPECT_EQ(cli::FittedText(QStringLiteral("ＥＥＰＲＯＭ"), 8), QStringLiteral("ＥＥ..."));
    EXPECT_EQ(cli::FittedText(QStringLiteral("ＥＥＰＲＯＭ"), 2), QString());
}

}  // namespace
