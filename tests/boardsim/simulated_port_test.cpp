/*
 * Tests a simulated port whose board runs on a simulated clock, so delays and timeouts are exact
 * numbers. write() hands bytes to the board, waitForData() moves the clock to the next reply or
 * just past the deadline, and readAll() takes what has arrived by then.
 */
#include <gtest/gtest.h>

#include "support/board_fixture.h"

namespace {

class SimulatedPortTest : public BoardFixture {};

TEST_F(SimulatedPortTest, WaitJumpsTheClockToTheReply) {
    board.faults.replyDelay = 0.3;
    SimulatedPort& p = port();
    ASSERT_TRUE(p.open());
    const double start = clock.now();
    p.write("A");
    EXPECT_EQ(p.bytesWaiting(), 0);
    p.waitForData(start + 1.0);
    EXPECT_DOUBLE_EQ(clock.now(), start + 0.3);
    EXPECT_EQ(p.readAll(), "\r");
    EXPECT_EQ(p.written(), "A");
}

TEST_F(SimulatedPortTest, WaitWithoutReplyEndsJustPastTheDeadline) {
    board.faults.silent = true;
    SimulatedPort& p = port();
    ASSERT_TRUE(p.open());
    p.write("A");
    const double deadline = clock.now() + 2.0;
    p.waitForData(deadline);
    // The clock ends 0.001 beyond the deadline, so a loop that runs until the deadline has passed
    // will stop.
    EXPECT_DOUBLE_EQ(clock.now(), deadline + 0.001);
    EXPECT_EQ(p.bytesWaiting(), 0);
}

TEST_F(SimulatedPortTest, DiscardDropsWhatArrivedButNotWhatIsStillOnTheWay) {
    board.setBaud(57600);
    SimulatedPort& p = port();
    ASSERT_TRUE(p.open());
    p.write("?");
    // A byte takes ten bit times. After 6.5 bytes' time, one has gone out and five have come back,
    // with the sixth half way.
    clock.advance(6.5 * 10.0 / 57600);  // "?" has arrived, and five bytes of the answer
    p.discardInput();
    p.waitForData(clock.now() + 1.0);
    EXPECT_EQ(p.readAll(), "R");  // the sixth byte of the identification
    // The input was just read empty, so this drops nothing and the remaining 12 bytes still
    // arrive.
    p.discardInput();
    while (board.nextOutputTime()) p.waitForData(clock.now() + 1.0);
    EXPECT_EQ(p.readAll().size(), 18 - 6);
}

TEST_F(SimulatedPortTest, OpenCanFailAndAnOpenPortCanBreak) {
    failPortOpens(QStringLiteral("Permission denied"));
    EXPECT_FALSE(port().open());
    EXPECT_EQ(port().errorText(), "Permission denied");
    // A port made after the setting fails as well; an empty text lifts the failure again.
    auto other = core.session.makePort();
    EXPECT_FALSE(other->open());
    failPortOpens(QString());
    ASSERT_TRUE(port().open());

    port().write("A");
    port().breakLine();
    EXPECT_TRUE(port().isBroken());
    const double before = clock.now();
    port().waitForData(before + 5.0);
    EXPECT_EQ(clock.now(), before);  // a broken line ends the wait at once
    EXPECT_EQ(port().bytesWaiting(), 0);
    port().close();
    EXPECT_TRUE(port().open());
    EXPECT_FALSE(port().isBroken());
}

}  // namespace
