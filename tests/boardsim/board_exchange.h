#pragma once

#include <QByteArray>

#include "boardsim/board.h"
#include "support/test_values.h"

// Small helpers for driving a Board directly.
namespace boardtest {

// Feeds `bytes` at time `at` and returns everything the board answers, however late.
inline QByteArray Exchange(boardsim::Board& board, const QByteArray& bytes, double at = 0) {
    board.feed(bytes, at);
    return board.takeOutput(1e9);
}

// AVR mode, the device selected and programming mode entered.
inline void StartProgramming(boardsim::Board& board, int code) {
    Exchange(board, Bytes({'A', 'T', code, 0x00, 'P'}));
}

}  // namespace boardtest
