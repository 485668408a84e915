#include "common/messages.h"

#include "image/progress.h"
#include "support/core_fixture.h"

namespace {
using common::MessageLayout;

class MessagesTest : public CoreFixture {};

TEST_F(MessagesTest, ProgressAfterResultKeepsTheDialogHidesOkAndLeavesTheBar) {
    const FakeMessageDialog& dialog = views.message;
    common::ShowMessage(core, *core.services.views.message, MessageLayout::Result,
                        QStringLiteral("結果"));
    EXPECT_TRUE(dialog.okShown);
    EXPECT_TRUE(dialog.okFocused);
    EXPECT_FALSE(dialog.bar.visible);

    common::ShowMessage(core, *core.services.views.message, MessageLayout::Progress,
                        QStringLiteral("書込み中....."));
    EXPECT_TRUE(dialog.open);
    EXPECT_EQ(dialog.openings, 1);
    EXPECT_FALSE(dialog.okShown);
    EXPECT_FALSE(dialog.bar.visible);
    EXPECT_EQ(dialog.text, QStringLiteral("書込み中....."));
    EXPECT_TRUE(traceText().contains(QStringLiteral("書込み中.....\t")));
}

TEST_F(MessagesTest, ResultHidesAVisibleBarAndFocusesOk) {
    views.message.setProgressVisible(true);
    common::ShowMessage(core, *core.services.views.message, MessageLayout::Result,
                        QStringLiteral("終了"));
    EXPECT_FALSE(views.message.bar.visible);
    EXPECT_TRUE(views.message.okShown);
    EXPECT_TRUE(views.message.okFocused);
}

TEST_F(MessagesTest, ShowingYieldsOnceThenTraces) {
    clock.onYield = [&] {
        EXPECT_EQ(views.message.text, QStringLiteral("表示中"));
        EXPECT_FALSE(traceText().contains(QStringLiteral("表示中")));
    };
    common::ShowMessage(core, *core.services.views.message, MessageLayout::Progress,
                        QStringLiteral("表示中"));
    EXPECT_EQ(clock.yields(), 1);
    EXPECT_TRUE(traceText().startsWith(QStringLiteral("表示中\t")));
}

TEST_F(MessagesTest, TouchingAClosedDialogOpensItWithButtonsHidden) {
    common::ShowMessage(core, *core.services.views.message, MessageLayout::Result,
                        QStringLiteral("x"));
    core.services.views.message->close();
    EXPECT_FALSE(views.message.open);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 3, 9);
    EXPECT_TRUE(views.message.open);
    EXPECT_EQ(views.message.openings, 2);
    EXPECT_FALSE(views.message.okShown);
    EXPECT_TRUE(views.message.text.isEmpty());
}

TEST_F(MessagesTest, CommErrorTurnsTheDialogIntoTheNoticeWithoutTracing) {
    common::ShowMessage(core, *core.services.views.message, MessageLayout::Progress,
                        QStringLiteral("進行中"));
    views.message.setProgressVisible(true);
    const QString before = traceText();
    common::ShowCommError(*core.services.views.message);
    EXPECT_EQ(views.message.text, QStringLiteral("通信エラーが発生しました。"));
    EXPECT_TRUE(views.message.okShown);
    EXPECT_FALSE(views.message.bar.visible);
    EXPECT_EQ(views.message.shown.size(), 1u);  // not shown again
    EXPECT_EQ(traceText(), before);
}

TEST_F(MessagesTest, ResultTracesInPanelOneThenShowsWithOk) {
    common::ShowResult(core, *core.services.views.message, QStringLiteral("完了しました。"));
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("完了しました。"));
    EXPECT_EQ(views.message.text, QStringLiteral("完了しました。"));
    EXPECT_TRUE(views.message.okShown);
    EXPECT_EQ(traceText().count(QStringLiteral("完了しました。\t")), 2);
}

TEST_F(MessagesTest, CloseOnAClosedDialogDoesNothing) {
    core.services.views.message->close();
    EXPECT_FALSE(views.message.open);
    EXPECT_EQ(views.message.openings, 0);
}

TEST_F(MessagesTest, PauseReturnsAfterItsTimeWithEventsHandled) {
    int events = 0;
    clock.onYield = [&] { ++events; };
    const double start = clock.now();
    common::Pause(*core.services.clock, 0.1);
    EXPECT_GE(clock.now() - start, 0.1);
    EXPECT_LT(clock.now() - start, 0.11);
    EXPECT_GE(events, 1);
}
}  // namespace
