#include "app/messages.h"
#include "support/core_fixture.h"

namespace {
class MessagesTest : public CoreFixture {
protected:
    QString msg(const char* name) const { return QStringLiteral("frmMsg.") + QLatin1String(name); }
};

TEST_F(MessagesTest, ProgressAfterResultKeepsTheDialogHidesOkAndLeavesTheBar) {
    app::ShowMessage(1, QStringLiteral("結果"));
    EXPECT_TRUE(screen.isControlVisible(msg("Cmd_okm")));
    EXPECT_EQ(screen.focusedControl(), msg("Cmd_okm"));
    EXPECT_FALSE(screen.isControlVisible(msg("ProgBar")));

    app::ShowMessage(0, QStringLiteral("書込み中....."));
    EXPECT_TRUE(screen.isVisible(QStringLiteral("frmMsg")));
    EXPECT_FALSE(screen.isControlVisible(msg("Cmd_okm")));
    EXPECT_FALSE(screen.isControlVisible(msg("ProgBar")));
    EXPECT_EQ(screen.text(msg("txtMsg")), QStringLiteral("書込み中....."));
    EXPECT_TRUE(traceText().contains(QStringLiteral("書込み中.....\t")));
}

TEST_F(MessagesTest, ResultHidesAVisibleBarAndFocusesOk) {
    screen.setControlVisible(app::MsgControl(QStringLiteral("ProgBar")), true);
    app::ShowMessage(1, QStringLiteral("終了"));
    EXPECT_FALSE(screen.isControlVisible(msg("ProgBar")));
    EXPECT_FALSE(screen.isControlVisible(msg("Cmd_oks")));
    EXPECT_FALSE(screen.isControlVisible(msg("Cmd_cancels")));
    EXPECT_EQ(screen.focusedControl(), msg("Cmd_okm"));
}

TEST_F(MessagesTest, OpeningPlacesTheDialogFromTheMainWindow) {
    screen.setGeometry(QStringLiteral("frmMain"), {1000, 2000, 11300, 8000});
    app::ShowMessage(0, QStringLiteral("x"));
    const TwipsRect place = screen.geometry(QStringLiteral("frmMsg"));
    EXPECT_EQ(place.left, 1500);
    EXPECT_EQ(place.top, 4000);

    // Showing it again while open does not move it.
    screen.setGeometry(QStringLiteral("frmMain"), {0, 0, 11300, 8000});
    app::ShowMessage(1, QStringLiteral("y"));
    EXPECT_EQ(screen.geometry(QStringLiteral("frmMsg")).left, 1500);
}

TEST_F(MessagesTest, TouchingAClosedDialogOpensItWithButtonsHidden) {
    app::ShowMessage(1, QStringLiteral("x"));
    app::frmMsg_Button_Click();
    EXPECT_FALSE(screen.isLoaded(QStringLiteral("frmMsg")));
    screen.setValue(app::MsgControl(QStringLiteral("ProgBar")), 3);
    EXPECT_TRUE(screen.isVisible(QStringLiteral("frmMsg")));
    for (const char* button : {"Cmd_okm", "Cmd_oks", "Cmd_cancels"})
        EXPECT_FALSE(screen.isControlVisible(msg(button))) << button;
}

TEST_F(MessagesTest, CommErrorTurnsTheDialogIntoTheNoticeWithoutTracing) {
    app::ShowMessage(0, QStringLiteral("進行中"));
    screen.setControlVisible(msg("ProgBar"), true);
    const QString before = traceText();
    app::ShowCommError();
    EXPECT_EQ(screen.text(msg("txtMsg")), QStringLiteral("通信エラーが発生しました。"));
    EXPECT_TRUE(screen.isControlVisible(msg("Cmd_okm")));
    EXPECT_FALSE(screen.isControlVisible(msg("ProgBar")));
    EXPECT_EQ(traceText(), before);
}

TEST_F(MessagesTest, CloseOnAClosedDialogDoesNothing) {
    app::CloseMessage();
    EXPECT_FALSE(screen.isLoaded(QStringLiteral("frmMsg")));
}

TEST_F(MessagesTest, PauseReturnsAfterItsTimeWithEventsHandled) {
    int events = 0;
    clock.onYield = [&] { ++events; };
    const double start = clock.now();
    app::Pause(0.1);
    EXPECT_GE(clock.now() - start, 0.1);
    EXPECT_LT(clock.now() - start, 0.11);
    EXPECT_GE(events, 1);
}
}  // namespace
