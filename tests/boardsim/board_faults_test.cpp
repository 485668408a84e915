/*
 * Checks the faults a simulated board can be told to show (silence, refusals, stray bytes, late or
 * split replies) and the time bytes take on the line. Bytes are fed with a time in seconds and
 * answers are taken out up to a later one, so nothing really waits. Exchange collects replies
 * however late they are; the timing tests therefore call feed and takeOutput themselves.
 */
#include <gtest/gtest.h>

#include "board_exchange.h"

using boardsim::Board;
using boardtest::Exchange;

namespace {

TEST(BoardFaults, SilentBoardTakesCommandsButNeverAnswers) {
    Board board;
    board.faults.silent = true;
    EXPECT_EQ(Exchange(board, "\x1b?AP"), "");
    // P needs AVR mode, so this shows that the unanswered A took effect too.
    EXPECT_TRUE(board.inProgrammingMode());
}

TEST(BoardFaults, StopsAnsweringAfterTheNthCommand) {
    Board board;
    board.faults.answeredCommands = 2;
    // A and a use up the two answers; P and L get none.
    EXPECT_EQ(Exchange(board, Bytes({'A', 'a', 0, 0, 'P', 'L'})), "\r\r");
}

TEST(BoardFaults, RefusedLetterAnswersQuestionMarkAfterItsData) {
    Board board;
    board.faults.refusedLetters = "Pc";
    // One CR for A, a question mark each for P and c, then CR for L. The byte 0x12 belongs to c
    // and is not taken as a command.
    EXPECT_EQ(Exchange(board, Bytes({'A', 'P', 'c', 0x12, 'L'})), "\r??\r");
    EXPECT_FALSE(board.inProgrammingMode());
}

TEST(BoardFaults, RefusedCommandLeavesTheChipAlone) {
    constexpr int k2313 = 0x20;
    Board board;
    boardtest::StartProgramming(board, k2313);
    boardsim::Chip& chip = board.chip(k2313);
    chip.flash[0] = 0x1234;
    board.faults.refusedLetters = "acCWDel";
    // Seven commands with two, one, one, two, one, one and no data bytes give exactly seven
    // refusals.
    EXPECT_EQ(Exchange(board, Bytes({'a', 0, 1, 'c', 0x00, 'C', 0x00, 'W', 0x00, 0x00, 'D', 0x00,
                                     'l', 0xF9, 'e'})),
              "???????");
    EXPECT_EQ(board.address(), 0);
    EXPECT_EQ(chip.flash[0], 0x1234);
    EXPECT_EQ(chip.eeprom[0], 0xFF);
    EXPECT_EQ(chip.lock, 0xFF);
}

TEST(BoardFaults, ExtraBytesFollowEveryReply) {
    Board board;
    board.faults.extraBytes = "xy";
    EXPECT_EQ(Exchange(board, "A\x1b"), "\rxy");  // ESC has no reply to follow
}

TEST(BoardFaults, LateLetterIsAnsweredAfterItsOwnDelayAndTheNextReplyQueuesBehindIt) {
    Board board;
    board.faults.lateReplies['A'] = 0.3;
    board.faults.replyDelay = 0.01;
    board.feed("A", 10.0);
    board.feed(Bytes({'T', 0x20, 0x00}), 10.001);  // its own reply would be due at 10.011
    // The delay set for A replaces the general one, giving 10.3. Replies leave in order, so the
    // one due at 10.011 waits and both come out together.
    EXPECT_EQ(board.nextOutputTime(), 10.3);
    EXPECT_EQ(board.takeOutput(10.29), "");
    EXPECT_EQ(board.takeOutput(10.3), "\r\r");
    // With the queue empty, the general delay of 0.01 counts from the feed again.
    board.feed("P", 11.0);
    EXPECT_EQ(board.nextOutputTime(), 11.01);
}

TEST(BoardFaults, DelayedReplyArrivesLate) {
    Board board;
    board.faults.replyDelay = 1.5;
    board.feed("A", 10.0);
    EXPECT_EQ(board.nextOutputTime(), 11.5);
    EXPECT_EQ(board.takeOutput(11.4), "");
    EXPECT_EQ(board.takeOutput(11.5), "\r");
}

TEST(BoardFaults, SplitReplyComesInPieces) {
    Board board;
    board.faults.splitBytes = 5;
    board.faults.splitGap = 0.01;
    board.feed("?", 0);
    // The 18 bytes leave in pieces of 5, 5, 5 and 3 at 0, 0.01, 0.02 and 0.03, so the last call
    // collects two pieces at once.
    EXPECT_EQ(board.takeOutput(0), "ZT-KO");
    EXPECT_EQ(board.takeOutput(0.015), "R415 ");
    EXPECT_EQ(board.takeOutput(0.035), " V6.38\r\n");
    EXPECT_FALSE(board.nextOutputTime());
}

TEST(BoardFaults, WireTimeIsTenBitTimesPerByteBothWays) {
    Board board;
    board.setBaud(57600);
    // A start bit, eight data bits and a stop bit: about 174 microseconds per byte.
    const double byte = 10.0 / 57600;
    board.feed("A", 0);
    board.feed(Bytes({'a', 0x01, 0x23}), 0);  // queued behind "A" on the line
    ASSERT_TRUE(board.nextOutputTime());
    // A needs one byte time to arrive and its CR another to go out.
    EXPECT_DOUBLE_EQ(*board.nextOutputTime(), 2 * byte);
    EXPECT_EQ(board.takeOutput(2 * byte), "\r");
    // The second reply waits for the last of its four bytes, then takes its own byte time.
    EXPECT_DOUBLE_EQ(*board.nextOutputTime(), 5 * byte);

    Board identifying;
    identifying.setBaud(57600);
    identifying.feed("?", 0);
    // "?" itself takes one byte time to arrive, then come the 18 bytes of the text.
    EXPECT_EQ(identifying.takeOutput(19 * byte - 1e-9).size(), 17);
    EXPECT_EQ(identifying.takeOutput(19 * byte).size(), 1);
}

}  // namespace
