// The outcomes whose message names a control of the window, as the terminal says them.
#include "cli/window_free_texts.h"

#include <gtest/gtest.h>

namespace {

using common::OutcomeKind;

struct KindCase {
    const char* name;
    OutcomeKind kind;
    const char* port;
    const char* hint;  // the second line; empty: the message stands as it is
};

class WindowFree : public ::testing::TestWithParam<KindCase> {};

// A row with a hint must give exactly two lines, the reworded message and the hint. A row without
// one must give nullopt, and its test ends there.
TEST_P(WindowFree, TheHintNamesTheCommandWithItsWordsQuoted) {
    const KindCase& c = GetParam();
    const common::Outcome outcome{.kind = c.kind, .message = QStringLiteral("…[イレース]ボタン…")};
    const std::optional<QStringList> lines =
        cli::WindowFreeLines(outcome, QString::fromUtf8(c.port), QStringLiteral("ATtiny26L"));
    if (*c.hint == '\0') {
        EXPECT_FALSE(lines.has_value());
        return;
    }
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2);
    // The message passed in contains ボタン, so a first line that merely copied it would fail here.
    EXPECT_FALSE(lines->first().contains(QStringLiteral("ボタン")));
    EXPECT_EQ(lines->at(1), QStringLiteral("hint: ") + QString::fromUtf8(c.hint));
}

// The port rows cover shell quoting: COM3 needs none, a path with a space goes in single quotes,
// and in /tmp/it's the quote is closed, escaped and reopened, giving '/tmp/it'\''s' (the C++
// literal doubles the backslash). A row's name becomes part of its test's name, so it must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowFree,
    ::testing::Values(
        KindCase{"Locked", OutcomeKind::ChipLocked, "/dev/ttyUSB0",
                 "seat it again; a protected chip is recovered by erasing it: mireth-cli erase "
                 "--port /dev/ttyUSB0 --device ATtiny26L"},
        KindCase{"MismatchOnAPortWithASpace", OutcomeKind::ChipMismatch,
                 "/dev/serial/by-id/usb my board",
                 "a chip straight from its maker may read so until it is erased: mireth-cli erase "
                 "--port '/dev/serial/by-id/usb my board' --device ATtiny26L --force"},
        KindCase{"PortWithAQuote", OutcomeKind::PortUnusable, "/tmp/it's",
                 "check the port's name, the cable and the board's power, then: mireth-cli detect "
                 "--port '/tmp/it'\\''s' --device ATtiny26L"},
        KindCase{"ComNumber", OutcomeKind::PortUnusable, "COM3",
                 "check the port's name, the cable and the board's power, then: mireth-cli detect "
                 "--port COM3 --device ATtiny26L"},
        KindCase{"OtherKinds", OutcomeKind::ChipAbsent, "COM3", ""},
        KindCase{"Ok", OutcomeKind::Ok, "COM3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// PortUnusable gives two lines in the table above. Here only the reason is set and the message
// keeps its default, which is what turns the answer into nullopt.
TEST(WindowFree, ARefusalOfTheCommandLinesOwnHasNoMessageToStandFor) {
    EXPECT_FALSE(cli::WindowFreeLines(
        {.kind = OutcomeKind::PortUnusable, .reason = QStringLiteral("in use")},
        QStringLiteral("COM1"), QStringLiteral("ATtiny26L")));
}

}  // namespace
